/*
 * Adapts the common building to the player's home. The trigger of the building site is active
 * until the house stands; then the door circle takes its place, and stopping there opens the
 * upgrades. When construction finishes, the result is saved first, and the bubble and the button
 * follow 2.5 real seconds later.
 */
#include "world/main_house/main_house.h"

#include "ads/firebase_service_controller.h"
#include "core/save/data_controller.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr float kWelcomeDelay = 2.5f;

}  // namespace

void MainHouse::Init(std::shared_ptr<BuildingData> data) {
  Building::Init(std::move(data));
  World().mainHouse = this;
  SetActive(triggerObj, !IsBuilt());
  SetActive(circleUnlock, IsBuilt());
}

void MainHouse::UpgradeBtn() {
  if (!IsBuilt()) return;
  Building::UpgradeBtn();
  Analytics().BuildingActive("main_house");
}

void MainHouse::CheckIfEnough() {
  if (!RefreshRequirements()) return;
  FinishConstruction();
  SetActive(triggerObj, false);
  SetActive(circleUnlock, true);
  CheckQuest();
  Data().SaveData();
  DelayedCall(*this, kWelcomeDelay, [this] { Welcome(); }, Clock::Real);
}

void MainHouse::Welcome() {
  ShowBubble();
  SetActive(btnOpenPopup, true);
}

void MainHouse::CheckPlayerStop() {
  if (isPlayerEnter) UpgradeBtn();
}

}  // namespace game
