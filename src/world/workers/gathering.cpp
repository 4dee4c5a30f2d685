/*
 * Looks the selection's saved records up in the world's registry by id; a record without an object
 * there counts as closed, and an empty selection gives false.
 */
#include "world/workers/gathering.h"

#include <algorithm>

#include "player/resources/mineral.h"
#include "world/world_controller.h"

namespace game {

bool IsOpenToWorkers(const MineralSelection& selection) {
  return std::ranges::any_of(selection.minerals, [](const auto& record) {
    const Mineral* mineral = World().minerals.Find(record->id);
    return mineral && mineral->isAppear && !mineral->onlyForPlayer;
  });
}

}  // namespace game
