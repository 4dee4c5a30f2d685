/*
 * Chooses and runs the next errand for the current quest. `Advance` tries its cases in a fixed
 * order: a dungeon already entered, loose rewards, house upgrades, work for a villager, and last
 * whatever the quest's hint points at. Earning, fetching and paying take a call each, so a quest
 * is usually done over many calls. Since nearly everything is judged anew each time, an errand
 * that failed or was cut off needs no cleaning up here.
 */
#include "playtest/campaign/planner.h"

#include <fmt/core.h>

#include "combat/dungeon/map_manager.h"
#include "combat/dungeon_windows/dungeon_panels.h"
#include "core/save/data_controller.h"
#include "core/timing/constant.h"
#include "player/player_controller.h"
#include "playtest/sight.h"
#include "quests/quest_controller.h"
#include "quests/quest_scriptable.h"
#include "quests/tutorials/line_path.h"
#include "quests/tutorials/tut_controller.h"
#include "quests/tutorials/tut_variants.h"
#include "world/factories/product_house.h"
#include "world/land/land_group.h"
#include "world/main_house/main_house_window.h"
#include "world/main_house/upgrade_kind.h"
#include "world/market/market.h"
#include "world/mission_house/mission_house.h"
#include "world/ship/ship.h"
#include "world/workers/ai_worker.h"
#include "world/world_controller.h"

namespace playtest {
namespace {

constexpr std::pair<std::string_view, ItemType> kAssignments[] = {
    {"q_si_wood", ItemType::Wood}, {"q_si_stone", ItemType::Rock}, {"q_si_apple", ItemType::Apple}};
/// Long enough for the dungeon's free entries to come back.
constexpr TimeSpan kNightOff = 8 * 60 * Constant::kMinute;
constexpr double kButtonPatience = 3;

/// What the quest's counter still lacks.
int Uncounted(const QuestScriptable& quest) {
  // Only the first requirement is read, so a quest that comes here must have one.
  return Truncate(quest.maxRequires.at(0) - Quests().currentQuest->countRequires.at(0));
}

// Rows are matched by position, not by type, so `paid` needs at least as many as `cost`. A cost of
// 20 wood and 5 rock, with 8 and 5 paid, leaves 12 wood; settled rows are dropped.
std::vector<ItemsData> Unpaid(std::vector<ItemsData> cost, const std::vector<ItemsData>& paid) {
  for (std::size_t row = 0; row < cost.size(); ++row) cost[row].value -= paid.at(row).value;
  std::erase_if(cost, [](const ItemsData& row) { return row.value <= 0; });
  return cost;
}

double UnpaidCraft(const MissionHouse& forge) {
  const PlayerData& player = SavedPlayer();
  // The index is the value of `toolCraft`, so the order here must be that of its enum.
  const std::array<const PlayerTool*, 5> byCraft{&player.axe, &player.pickaxe, &player.sword,
                                                 &player.scythe, &player.shovel};
  return forge.coinRequire - byCraft.at(static_cast<std::size_t>(forge.toolCraft))->coinUnlock;
}

/// The villager who came last, who is the least likely to have work.
const AIWorker& NewestWorker() {
  const AIWorker* newest = nullptr;
  for (const AIWorker* worker : World().aiWorkers.All()) {
    // Keeps overwriting, so the last villager in the list who has appeared wins.
    if (worker->aIWorkerData->isAppear) newest = worker;
  }
  if (!newest) throw Stuck("there is no villager to put to work");
  return *newest;
}

}  // namespace

void Planner::Advance(const QuestScriptable& quest) {
  // Comes first because the errands below belong to the world outside the dungeon.
  if (MapManager::FindInstance()) return Delve();
  // Either call returns true once it has done something, so no second errand is started in the
  // same round.
  if (outfitter_.OpenChest() || outfitter_.WearBetter()) return;
  if (const UpgradeKind* kind = UpgradeKind::FindForQuest(quest.id)) return Upgrade(*kind);
  for (const auto& [id, type] : kAssignments) {
    if (quest.id == id) return AssignWorker(type);
  }
  FollowHint(quest);
}

void Planner::FollowHint(const QuestScriptable& quest) {
  const Tutorial& tutorial = *TutController::Instance().Find(quest.tutIds.front());
  // A hint of this kind names the item itself, so its target need not be looked at.
  if (const auto* hint = tutorial.Object().Find<TutSetupResource>()) return Harvest(hint->itemType);
  const SceneObject& target = *tutorial.target;
  if (auto* building = target.FindInParents<Building>()) return WorkAt(*building, quest);
  if (target.FindInParents<DungeonGate>()) return EnterDungeon();
  if (auto* land = target.FindInParents<LandGroup>()) {
    const GroupCloudData& paid = *land->groupCloudData;
    // Items and coins go to the same pad, and what the land has already received is taken off
    // both.
    return Pay(land->listRequireItems, paid.listItemRequire, land->coinRequire - paid.coinReceive,
               land->Object(), "pay_pad");
  }
  // Each level of the ship has its own list of costs and payments. A finished ship is not paid for
  // and falls through to the visit below.
  if (auto* ship = target.FindInParents<Ship>(); ship && !ship->IsFinished()) {
    const int level = ship->shipData->level;
    return Pay(ship->listRequireItems.list.at(level).list,
               ship->shipData->listItemRequire.list.at(level).list, 0, ship->Object(), "build_pad");
  }
  // The rest is done by being there: things are picked up, smashed or fought. The player makes
  // for the guide's ring, as drawn, and for the target itself only while no ring is.
  if (FindObject("HomePanel")) {
    const auto* guide = target.Find<GuideSpot>();
    const std::optional<Rect> ring =
        FindDrawnPlace(LinePath::Instance().Object(), "guide_point/ring");
    ring ? walker_.StepOnto(*ring) : walker_.GoTo((guide ? *guide->spot : target).Position());
  }
  // Runs even if there was no walk, and the wait lets a second go by before the target is judged
  // again.
  delver_.Fight();
  walker_.session.Wait(1);
}

void Planner::WorkAt(Building& building, const QuestScriptable& quest) {
  // Comes before the kinds are told apart, since any unbuilt building first needs its own cost
  // paid.
  if (!building.IsBuilt()) {
    Pay(building.listRequireItems, building.buildingData->listItemRequire, 0, building.Object(),
        "build_pad");
  } else if (const auto* forge = dynamic_cast<MissionHouse*>(&building)) {
    Pay({}, {}, UnpaidCraft(*forge), building.Object(), "pay_pad");
  } else if (const auto* factory = dynamic_cast<ProductHouse*>(&building)) {
    const ItemType good = factory->Kind().output;
    // What is already in the bag is added, so that only newly made goods fill the counter: with 4
    // held and 6 lacking, 10 are asked for and 6 are missing.
    Supply({{good, Bag().Count(good) + Uncounted(quest)}});
  } else if (dynamic_cast<Market*>(&building)) {
    // The bag is filled with as much wood as the counter lacks before anything is sold.
    if (!gatherer_.Supply({{ItemType::Wood, Uncounted(quest)}})) purser_.Sell();
  } else {
    throw Stuck(fmt::format("the hint points at {}, where there is nothing to do", building.id));
  }
}

void Planner::Harvest(ItemType type) {
  if (!purser_.MakeRoom({})) gatherer_.Harvest(type);
}

bool Planner::Supply(const std::vector<ItemsData>& wanted) {
  const auto isHeld = [](const ItemsData& row) { return Bag().Count(row.type) >= row.value; };
  // Asked before any thought of room, so a nearly full bag that already holds everything goes to
  // the pad and not to the market.
  if (std::ranges::all_of(wanted, isHeld)) return false;
  return purser_.MakeRoom(wanted) || gatherer_.Supply(wanted);
}

void Planner::Pay(const std::vector<ItemsData>& cost, const std::vector<ItemsData>& paid,
                  double coins, SceneObject& owner, std::string_view pad) {
  const std::vector<ItemsData> wanted = Unpaid(cost, paid);
  // Coins come first, with the wanted items spared from the sale, then the items, and the pad only
  // when both are at hand. Each step that does something ends the call.
  if (!purser_.Earn(coins, wanted) && !Supply(wanted)) walker_.Trade(Walker::PadOf(owner, pad));
}

void Planner::Upgrade(const UpgradeKind& kind) {
  // The price is 0 until the player has looked, so the first call goes straight to the house to
  // read it.
  if (purser_.Earn(upgradePrice_)) return;
  walker_.Open("MainHouseWindow", Walker::PadOf(World().mainHouse->Object(), "door/give_pad"));
  const std::string rowName = fmt::format("MainHouseWindow/{}", kind.name);
  const auto findRow = [&rowName] { return FindObject(rowName); };
  walker_.session.WaitUntil(findRow, rowName, kButtonPatience);
  const UpgradeItem& row = findRow()->Get<UpgradeItem>();
  // Buys level after level in one visit, as long as the coins last and the quest is not complete.
  while (!Quests().currentQuest->isComplete && Data().Coin() >= row.GetPrice()) {
    walker_.finger.Tap(rowName + "/upgrade");
  }
  // With 320 coins and a price of 500, the window is left and 500 is kept, so the next call earns
  // the rest before walking back. A completed quest resets it, and the next upgrade begins with a
  // fresh look.
  upgradePrice_ = Quests().currentQuest->isComplete ? 0 : row.GetPrice();
}

void Planner::AssignWorker(ItemType type) {
  const AIWorker& worker = NewestWorker();
  const Building& house = *World().buildings.Find("worker_house_1");
  // The button is on the house once that is built, and on the villager until then.
  const SceneObject& host = house.IsBuilt() ? house.Object() : worker.Object();
  constexpr Vec2 kBeside{0.8f, -0.8f};
  walker_.GoTo(host.Position() + kBeside);
  walker_.finger.Tap(host.name + "/button");
  // The first times, a guided panel does the rest.
  if (walker_.session.TryWaitUntil([] { return FindObject("tut_button") != nullptr; }, 1)) return;
  // The house's panel lists villagers, so the right one is switched to before the good is chosen.
  if (house.IsBuilt()) walker_.finger.Tap(fmt::format("PanelManageWorker/{}/switch", worker.id));
  walker_.finger.Tap(fmt::format("AiBuildingPanel/{}", NameOf(type)));
}

void Planner::EnterDungeon() {
  // Upgrading takes this call; the entry follows on a later one.
  if (outfitter_.HoneWeapon()) return;
  if (Saved().freeGetinDunCount < 1) {
    fmt::print("  no free entry to the dungeon is left: back tomorrow\n");
    walker_.session.Pause(kNightOff);
  } else if (SavedPlayer().hp < PlayerController::Instance().maxhp) {
    // Below full health nobody enters: the player idles, and the next call looks again.
    return walker_.Idle();
  }
  delver_.Enter();
}

// If one of these steps throws, the dungeon is still there, so the next `Advance` comes back here
// and starts again with the rooms.
void Planner::Delve() {
  delver_.ClearRooms();
  delver_.BeatBoss();
  delver_.OpenChests();
  delver_.Leave();
}

}  // namespace playtest
