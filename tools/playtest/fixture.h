#pragma once

#include <string_view>

#include "playtest/session.h"

namespace playtest {

/// Changes the save in the data folder of a session that is not running, or begins one, by a line:
///
///     quest ID              every quest before it is claimed
///     coins N, gems N, tickets N
///     item TYPE N           in the bag
///     tool NAME [LEVEL]     axe, pickaxe, scythe, sword or shovel
///     built ID [LEVEL]
///     land ID               unlocked
///     {…}                   keys of the save itself; a list replaces the whole list
void Give(Session& session, std::string_view line);

}  // namespace playtest
