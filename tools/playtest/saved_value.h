#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// A value of the running game's save record, as text, by a path such as
/// "playerStorage.buildings[id=market].level" or "playerData.questDatas[3].isClaim". "coins",
/// "gems", "tickets", "item.Wood" and "quest" (the first that is not claimed) are short for the
/// usual ones, a list gives its length, and paths joined by "+" give their sum. What is not there
/// gives "none".
std::string SavedValue(std::string_view path);

}  // namespace playtest
