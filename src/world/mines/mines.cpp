/*
 * Defines the four producers by what they hand to GenerateHouse: the item, the period and their
 * links to world and panels. The sawmill also has its own completion steps.
 */
#include "world/mines/mines.h"

#include "core/timing/constant.h"
#include "player/player_controller.h"

namespace game {

GoldMine::GoldMine()
    : GenerateHouse(ItemType::Gold, {Constant::timeGenRock, &WorldController::goldMine,
                                     &PanelManager::goldMinePanel, "goldmine"}) {}

IronMine::IronMine()
    : GenerateHouse(ItemType::Iron, {Constant::timeGenRock, &WorldController::ironMine,
                                     &PanelManager::ironMinePanel, "ironmine"}) {}

StoneMine::StoneMine()
    : GenerateHouse(ItemType::Rock, {Constant::timeGenRock, &WorldController::stoneMine,
                                     &PanelManager::stoneMinePanel, "stonemine"}) {}

Sawmill::Sawmill()
    : GenerateHouse(ItemType::Wood, {Constant::timeGenTree, &WorldController::sawmill,
                                     &PanelManager::sawmill, "sawmill"}) {}

void Sawmill::Init(std::shared_ptr<BuildingData> data) {
  GenerateHouse::Init(std::move(data));
  // OnBuilt hides the circle at the moment of completion; a sawmill that loads as built needs it
  // hidden here.
  if (IsBuilt()) SetActive(circleUnlock, false);
}

// Replaces the base steps without calling them, so a change there must be repeated here.
void Sawmill::OnBuilt() {
  SetActive(circleUnlock, false);
  // As a mine's, at once: the quest that follows asks for it to be tapped.
  SetActive(btnOpenPopup, true);
  CheckQuest();
  PlayerController::Instance().TakeGenerateHouse();
  ShowBubbleLater();
}

}  // namespace game
