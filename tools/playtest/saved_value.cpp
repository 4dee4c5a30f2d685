/*
 * Answers a short textual question about the saved game with text. SavedValue handles sums, the
 * currencies, the open quest and item counts itself; any other path is followed through the record
 * as JSON, one step per recursive call. A well-formed path that selects no list element gives
 * "none", while a malformed one throws.
 */
#include "playtest/saved_value.h"

#include <fmt/core.h>

#include <cstdlib>

#include "core/save/data_controller.h"

namespace playtest {
namespace {

using namespace game;

constexpr const char* kNone = "none";

std::string TextOf(const JsonNode& node) {
  // An array reads as its length, so a path that ends at a list asks how many elements it has.
  // Strings lose their quotes.
  if (node.IsArray()) return std::to_string(node.Elements().size());
  return node.IsString() ? node.AsString() : node.Dump();
}

/// `selector` is an index or "key=value".
std::optional<JsonNode> Select(const JsonNode& list, const std::string& selector) {
  const std::size_t equals = selector.find('=');
  const std::vector<JsonNode> elements = list.Elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // Both forms compare text: "1" picks the second element, but "01" picks nothing. The first
    // element that matches wins.
    const bool matches =
        equals == selector.npos
            ? std::to_string(i) == selector
            : TextOf(elements[i][selector.substr(0, equals)]) == selector.substr(equals + 1);
    if (matches) return elements[i];
  }
  return std::nullopt;
}

// Each call consumes one piece of the path. For "a[1].b" it steps into a, selects element 1, drops
// the dot, steps into b and, with the path empty, returns the text there.
std::string Follow(const JsonNode& node, std::string_view path) {
  if (path.empty()) return TextOf(node);
  if (path.starts_with('.')) return Follow(node, path.substr(1));
  if (path.starts_with('[')) {
    const std::size_t end = path.find(']');
    if (end == path.npos) throw std::invalid_argument("a [ is not closed");
    const std::optional<JsonNode> element = Select(node, std::string(path.substr(1, end - 1)));
    return element ? Follow(*element, path.substr(end + 1)) : kNone;
  }
  // With no dot or bracket left, find_first_of gives npos, and min turns that into the rest of the
  // path.
  const std::size_t end = std::min(path.find_first_of(".["), path.size());
  return Follow(node[path.substr(0, end)], path.substr(end));
}

/// Only the named part of the record is written out, since a wait asks in every frame.
std::string FollowFromRecord(std::string_view path) {
  // A match also strips the prefix from path. The conditional below tries prefixes in order and
  // stops at the first match, so at most one is removed, and the rest of the path fits the part
  // written out.
  const auto below = [&path](std::string_view prefix) {
    const bool isBelow = path.starts_with(prefix);
    if (isBelow) path.remove_prefix(prefix.size());
    return isBelow;
  };
  const GameData& data = Saved();
  const std::string json = below("playerData.")               ? ToJson(data.playerData)
                           : below("playerStorage.buildings") ? ToJson(data.playerStorage.buildings)
                           : below("playerStorage.aIWorkers") ? ToJson(data.playerStorage.aIWorkers)
                                                              : ToJson(data);
  return Follow(JsonNode::Parse(json, "the save"), path);
}

std::string FirstOpenQuest() {
  for (const auto& quest : SavedPlayer().questDatas) {
    if (!quest->isClaim) return quest->id;
  }
  return kNone;
}

double AmountOf(double currency) {
  for (const Collectible& collectible : Saved().collectibles) {
    if (collectible.id == currency) return collectible.amount;
  }
  return 0;
}

}  // namespace

std::string SavedValue(std::string_view path) {
  constexpr std::string_view kItem = "item.";
  // Sums are split before anything else, so a selector cannot contain a plus. With 20 coins and 3
  // gems, "coins+gems" totals 23; further terms are added by recursion on the right. A term that
  // reads "none" counts as 0, since strtod finds no number in it.
  if (const std::size_t plus = path.find('+'); plus != path.npos) {
    const auto number = [](std::string_view term) {
      return std::strtod(SavedValue(term).c_str(), nullptr);
    };
    return fmt::format("{}", number(path.substr(0, plus)) + number(path.substr(plus + 1)));
  }
  if (path == "coins") return fmt::format("{}", AmountOf(Collectible::kCoin));
  if (path == "gems") return fmt::format("{}", AmountOf(Collectible::kGem));
  if (path == "tickets") return fmt::format("{}", AmountOf(Collectible::kTicket));
  if (path == "quest") return FirstOpenQuest();
  if (!path.starts_with(kItem)) return FollowFromRecord(path);
  const std::optional<ItemType> type = ParseEnum<ItemType>(path.substr(kItem.size()));
  // An unknown item throws instead of counting as 0, so a misspelt name cannot pass for an empty
  // bag.
  if (!type) throw std::invalid_argument(fmt::format("there is no {}", path));
  return std::to_string(Bag().Count(*type));
}

}  // namespace playtest
