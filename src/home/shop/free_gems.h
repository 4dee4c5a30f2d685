#pragma once

namespace game {

/// Unless the free gems have been claimed today, makes them and the day's adverts for gems
/// available again. It does not save.
void RenewFreeGems();

}  // namespace game
