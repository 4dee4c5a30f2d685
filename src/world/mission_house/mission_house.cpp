/*
 * Takes coins in small steps towards one pending tool and hands the tool over when its price is
 * met. SetCraft chooses the craft, and OnGive starts PayForCraft, which pays while the player
 * stands still inside. Each step adds to the tool's saved record, so a payment broken off resumes
 * where it stopped. The step that covers the price runs CompleteCraft before the coins are
 * charged.
 */
#include "world/mission_house/mission_house.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/hud/home_panel.h"
#include "player/player_controller.h"
#include "player/props/world_drop.h"
#include "quests/gifts/first_gifts.h"
#include "quests/quest_controller.h"
#include "world/main_house/main_house_window.h"

namespace game {
namespace {

constexpr double kPayInterval = 0.1;
constexpr const char* kTitle = "building_mission_house";

// `tool` refers to the saved player's own record, so a copied recipe still writes payments and the
// unlock straight into the save.
struct Recipe {
  PlayerTool& tool;
  const char* icon;
  const char* reason;
  const char* quest;
};

/// None for the axe, which is a gift.
std::optional<Recipe> RecipeOf(MissionCraft craft) {
  PlayerData& player = SavedPlayer();
  switch (craft) {
    case MissionCraft::Pickaxe:
      return Recipe{player.pickaxe, "PickAxe", "cr_pickaxe", "q_cr_pickaxe"};
    case MissionCraft::Sword: return Recipe{player.sword, "Stone Sword", "cr_sword", "q_cr_sword"};
    case MissionCraft::Scythe: return Recipe{player.scythe, "Scythe", "cr_sickle", "q_cr_sickle"};
    case MissionCraft::Shovel: return Recipe{player.shovel, "Shovel", "cr_shovel", "q_cr_shovel"};
    default: return std::nullopt;
  }
}

}  // namespace

void MissionHouse::Init(std::shared_ptr<BuildingData> data) {
  Building::Init(std::move(data));
  World().missionHouse = this;
  if (IsBuilt() && anim) PlayAnimation("TriggerLoop");
}

void MissionHouse::UpgradeBtn() {
  OpenWindow(&PanelManager::mainHousePanel).Get<MainHouseWindow>().title->SetTerm(kTitle);
}

void MissionHouse::OnTriggerAppear() {
  if (!IsBuilt()) return Building::OnTriggerAppear();
  isShowBtn = true;
  SetActive(btnOpenPopup, true);
}

void MissionHouse::OnPlayerEnter(Collider& other) {
  Building::OnPlayerEnter(other);
  PlayerController::Of(other).missionHouse = this;
}

void MissionHouse::OnPlayerExit(Collider& other) {
  Building::OnPlayerExit(other);
  PlayerController::Of(other).missionHouse = nullptr;
}

void MissionHouse::CheckIfEnough() {
  if (!RefreshRequirements()) return;
  FinishConstruction();
  // PayStep draws on this same counter, so paying for a craft starts afresh after construction.
  iteration.Reset();
  SetActive(btnOpenPopup, true);
  if (anim) PlayAnimation("TriggerLoop");
  CheckQuest();
  if (auto* gift = Object().Find<CheckEventShowFirstPetmount>()) gift->CheckEvent();
  Data().SaveData();
}

void MissionHouse::SetCraft(MissionCraft craft, double price) {
  const std::optional<Recipe> recipe = RecipeOf(craft);
  // A refused craft leaves the pending one untouched.
  if (!recipe || recipe->tool.isUnlock) return;
  isWorking = true;
  toolCraft = craft;
  coinRequire = price;
  LoadIcon(*iconTool, recipe->icon);
  uiCreateTool->SetActive(true);
  // Earlier payments count at once: with 40 paid of 100, the bar starts at 0.4 and the label at
  // 60.
  UpdateFill();
}

void MissionHouse::OnGive(PlayerController& player) {
  Log("Give");
  if (CheckCanGive(player)) StartRoutine(PayForCraft(player));
}

bool MissionHouse::CheckCanGive(const PlayerController& player) const {
  if (player.state == PlayerState::Moving || !isPlayerEnter || !isWorking) return false;
  const std::optional<Recipe> recipe = RecipeOf(toolCraft);
  // Strictly less, so a tool that is fully paid takes no more coins.
  return recipe && recipe->tool.coinUnlock < coinRequire;
}

Routine MissionHouse::PayForCraft(Ref<PlayerController> player) {
  Log("GiveCor");
  while (Data().Coin() >= 1 && CheckCanGive(*player)) {
    co_await Seconds(kPayInterval);
    // Coins, player or craft may have changed during the wait. PayStep relies on this test, since
    // it reads the recipe without checking that there is one.
    if (Data().Coin() < 1 || !CheckCanGive(*player)) break;
    PayStep();
    // Up to the board that counts them, as at the land's signs: the house itself stands at the
    // player's feet.
    FlyIcon("Coin", *player->spawnPos, txtCoinLeft ? txtCoinLeft->Object() : Object());
  }
}

void MissionHouse::PayStep() {
  // Taken before completion, which may lead to another craft being set; the coins are still
  // charged under this one's reason.
  const Recipe recipe = *RecipeOf(toolCraft);
  const double missing = coinRequire - recipe.tool.coinUnlock;
  const double amount = std::min(iteration.NextCoins(Data().Coin(), StepSize::kFast), missing);
  recipe.tool.coinUnlock += amount;
  // The exact comparison holds because std::min returns `missing` itself: with 95 paid of 100, a
  // step of 8 becomes 5 and completes the craft.
  if (amount == missing) CompleteCraft();
  // Paying saves, so it comes last: no save holds the whole price without the tool.
  Data().ChangeCoin(-amount, recipe.reason);
  UpdateFill();
}

void MissionHouse::CompleteCraft() {
  const Recipe recipe = *RecipeOf(toolCraft);
  recipe.tool.isUnlock = true;
  if (toolCraft == MissionCraft::Sword) HandOverSword();
  ItemPropPhysics::SpawnDrop(recipe.icon, Object(), true);
  PlayParticle();
  ClaimCraft();
  // Must follow ClaimCraft, which clears `isWorking`: a craft set in answer to the quest would
  // otherwise be cancelled.
  Quests().CheckQuest(recipe.quest);
}

void MissionHouse::HandOverSword() {
  SavedPlayer().AddNewEquipment("wp1", 0, Tier::Common);
  Hud().buttonInventory->Object().SetActive(true);
  CheckBtn();
  PanelManager& panels = PanelManager::Instance();
  panels.CreatePanel(panels.tutPanelEquipment, *panels.tutPanelContainer);
}

void MissionHouse::CheckBtn() {
  // The saved flag lets the message go out only the first time.
  if (Saved().showBtnEquipment) return;
  Saved().showBtnEquipment = true;
  Send(KyrMessageType::OnUpdateBtn);
}

void MissionHouse::UpdateFill() {
  const std::optional<Recipe> recipe = RecipeOf(toolCraft);
  if (!recipe) return;
  const double paid = recipe->tool.coinUnlock;
  // The first case also covers a price of zero, which would otherwise divide by zero.
  fill->fillAmount = paid >= coinRequire ? 1 : Clamp01(static_cast<float>(paid / coinRequire));
  txtCoinLeft->SetText(fmt::format("{}{}", Truncate(coinRequire - paid), IconTag("Coin")));
}

void MissionHouse::ClaimCraft() {
  isWorking = false;
  uiCreateTool->SetActive(false);
  UpdateFill();
}

}  // namespace game
