#pragma once

#include "playtest/session.h"
#include "support/picture.h"

namespace game {

/// The hero as drawn standing still, facing the way he does, on foot or riding as he is, without
/// the weapon in his hands, which is not part of him.
Picture DrawnAtRest(playtest::Session& session);

}  // namespace game
