/*
 * Lists what the main house can upgrade and carries out a raise. An entry holds functions instead
 * of values: `findLevel` looks the level up at each call, so it follows the current save and
 * buildings finished later, and `afterRaise` brings the running game up to date. Raise ties these
 * together with quests, analytics and saving, without needing the window.
 */
#include "world/main_house/upgrade_kind.h"

#include "ads/firebase_service_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "quests/quest_controller.h"
#include "world/buildings/building.h"
#include "world/buildings/building_parts.h"
#include "world/buildings/production_building.h"
#include "world/storage/storage_house.h"

namespace game {
namespace {

// The tool is a template argument, so each one gets a plain function that fits the function
// pointer in the table. The result points into the save itself: writing through it changes the
// saved level.
template <auto kTool>
int* ToolLevel() {
  PlayerTool& tool = SavedPlayer().*kTool;
  return tool.isUnlock ? &tool.level : nullptr;
}

// Null both when the slot is empty and when the building is not finished; the slot is tested
// first, because IsBuilt needs a building.
template <Ref<Building> WorldController::* kSlot>
int* BuildingLevel() {
  const Ref<Building>& building = World().*kSlot;
  return building && building->IsBuilt() ? &building->buildingData->level : nullptr;
}

/// Villagers work only once there is a storage house.
template <int AIWorkerStat::* kLevel>
int* WorkerLevel() {
  const bool haveWork = BuildingLevel<&WorldController::storageHouse>() != nullptr;
  return haveWork ? &(Saved().aIWorkerStat.*kLevel) : nullptr;
}

// Unlike the other lookups this never gives null, so the bag can be upgraded from the start.
int* BagLevel() { return &Bag().level; }

void AnnounceBag() { Send(KyrMessageType::OnBagStorageChange); }

void ShowNewSkin(Building& building) {
  building.Object().Get<ChangeSkinBuilding>().SetupSkin(true);
}

// Needs a filled slot that holds a ProductionBuilding; the cast throws on another type. In the
// table it is paired with the level lookup of the same slot, so a level that was found means the
// building is there.
template <Ref<Building> WorldController::* kSlot>
void RefreshProducer() {
  dynamic_cast<ProductionBuilding&>(*(World().*kSlot)).ShowNewLevel();
}

void ShowNewWeavingFactory() {
  ShowNewSkin(*World().weavingFactory);
  RefreshProducer<&WorldController::weavingFactory>();
}

void ShowNewStorageHouse() {
  ShowNewSkin(*World().storageHouse);
  dynamic_cast<StorageHouse&>(*World().storageHouse).AnnounceRoom();
}

// Fields left out at the end of an entry keep their defaults, which Raise treats as nothing to do.
// Names and quest ids are compared exactly, including upper and lower case. The table lasts for
// the whole run, so pointers to its entries stay valid.
constexpr UpgradeKind kKinds[] = {
    {"UpgradeAxe", ToolLevel<&PlayerData::axe>, "upgrade_axe", "q_u_Axe_2", "q_u_axe_4"},
    {"UpgradePickaxe", ToolLevel<&PlayerData::pickaxe>, "upgrade_pickaxe", "q_u_pickaxe_2",
     "q_u_pickaxe_4"},
    {"UpgradeScythe", ToolLevel<&PlayerData::scythe>, "upgrade_sickle"},
    {"UpgradeShovel", ToolLevel<&PlayerData::shovel>, "upgrade_shovel"},
    {"UpgradeBag", BagLevel, "upgrade_bag", "", "", AnnounceBag},
    {"UpgradeAITool", WorkerLevel<&AIWorkerStat::levelTool>, "upgrade_aitool", "q_u_workerTool_2"},
    {"UpgradeAIBag", WorkerLevel<&AIWorkerStat::levelBag>, "upgrade_aibag"},
    {"UpgradeStorageHouse", BuildingLevel<&WorldController::storageHouse>, "upgrade_storagehouse",
     "q_u_storage_2", "q_u_storage_4", ShowNewStorageHouse},
    {"UpgradeSawmill", BuildingLevel<&WorldController::sawmill>, "upgrade_sawmill", "q_u_sawmill_2",
     "", RefreshProducer<&WorldController::sawmill>},
    {"UpgradeStoneMine", BuildingLevel<&WorldController::stoneMine>, "upgrade_stonemine", "", "",
     RefreshProducer<&WorldController::stoneMine>},
    {"UpgradeGoldMine", BuildingLevel<&WorldController::goldMine>, "", "", "",
     RefreshProducer<&WorldController::goldMine>},
    {"UpgradeIronMine", BuildingLevel<&WorldController::ironMine>, "", "", "",
     RefreshProducer<&WorldController::ironMine>},
    {"UpgradeBreadFactory", BuildingLevel<&WorldController::breadFactory>, "upgrade_breadfactory",
     "", "", RefreshProducer<&WorldController::breadFactory>},
    {"UpgradePlankHouse", BuildingLevel<&WorldController::plankFactory>, "upgrade_plankhouse", "",
     "", RefreshProducer<&WorldController::plankFactory>},
    {"UpgradeStoneWorkshop", BuildingLevel<&WorldController::stoneWorkshop>,
     "upgrade_stoneworkshop", "", "", RefreshProducer<&WorldController::stoneWorkshop>},
    {"UpgradeGoldFactory", BuildingLevel<&WorldController::goldFactory>, "", "", "",
     RefreshProducer<&WorldController::goldFactory>},
    {"UpgradeIronFactory", BuildingLevel<&WorldController::ironFactory>, "", "", "",
     RefreshProducer<&WorldController::ironFactory>},
    {"UpgradeWeavingFactory", BuildingLevel<&WorldController::weavingFactory>, "", "", "",
     ShowNewWeavingFactory},
};

}  // namespace

const UpgradeKind* UpgradeKind::Find(std::string_view name) {
  for (const UpgradeKind& kind : kKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

// Either of a kind's two quests leads to it; which level the quest wants is not told.
const UpgradeKind* UpgradeKind::FindForQuest(std::string_view questId) {
  for (const UpgradeKind& kind : kKinds) {
    if (kind.questAtLevel2 == questId || kind.questAtLevel4 == questId) return &kind;
  }
  return nullptr;
}

// The caller has to know that the player owns the thing, because a null from `findLevel` is not
// tested here.
void UpgradeKind::Raise() const {
  int& level = *findLevel();
  level = Truncate(level + 1.0);
  // Runs after the level is written, so that what it refreshes can read the new one.
  if (afterRaise) afterRaise();

  // The saved level is one below the shown one: raising 0 to 1 shows 2 and reports the first
  // quest, and raising 2 to 3 shows 4 and reports the second. The sum is made in 64 bits, so the
  // largest int does not overflow.
  const std::int64_t shownLevel = level + std::int64_t{1};
  if (shownLevel == 2 && !questAtLevel2.empty()) Quests().CheckQuest(questAtLevel2);
  if (shownLevel == 4 && !questAtLevel4.empty()) Quests().CheckQuest(questAtLevel4);
  if (!analyticsName.empty()) Analytics().UpgradeMainhouse(std::string(analyticsName), shownLevel);
  // Last, so that the save also holds what the quest checks changed.
  Data().SaveData();
}

}  // namespace game
