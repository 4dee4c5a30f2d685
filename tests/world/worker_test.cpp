/*
 * Follows hired workers through their round in the running village: being assigned an item,
 * walking out, gathering, carrying the load to the storehouse and being turned away when it is
 * full. The fixture starts its tests from one save with a storehouse and two workers, and its
 * helpers work on the live world and the saved data themselves. Tests either call a worker's
 * methods directly or tap through the windows, and mostly wait for a state with a limit on the
 * time. The last test watches the first villager on her strolls.
 */
#include "core/save/data_controller.h"
#include "engine/navigation/nav_agent.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "scenes/buildings/building_content.h"
#include "scenes/buildings/villager_templates.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/workers/ai_1st_villager.h"
#include "world/workers/ai_building_panel.h"
#include "world/workers/ai_worker.h"
#include "world/world_controller.h"

namespace game {
namespace {

using playtest::FindObject;
using playtest::IsTextVisible;

/// How long a worker may take to notice that the full house has room again.
constexpr double kBubbleGrace = 0.3;

class WorkerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start({"quest q_u_storage_2", "land land_rocks", "built storage_house", "built worker_house_1",
           R"({"playerStorage": {"aIWorkers": [
             {"id": "worker_1", "isAppear": true}, {"id": "worker_2", "isAppear": true}]}})"});
    // This time has already passed when a test body begins, so the limits in the tests count from
    // here.
    session.Wait(8);
  }

  static AIWorker& Worker(std::string_view id = "worker_1") { return *World().aiWorkers.Find(id); }

  // Adds a worker of the given kind where worker_1 stands, under the same parent. BuildWorker runs
  // while the object is being made, so the AIWorker component can be fetched afterwards, and Init
  // then gives it a record created here instead of one from the save's list. The id is fixed as
  // "hired", so call this once per test to keep lookups by that name clear.
  static AIWorker& Hire(WorkerKind kind) {
    const WorkerInfo info{.id = "hired", .name = "UI_villager_name1", .kind = kind};
    SceneObject& object = Worker().Object().Parent()->Instantiate(info.id, [&](SceneObject& made) {
      made.SetPosition(Worker().Position());
      BuildWorker(made, info);
    });
    auto& worker = object.Get<AIWorker>();
    worker.Init(std::make_shared<AIWorkerData>(AIWorkerData{.id = info.id, .isAppear = true}));
    return worker;
  }

  // Returns the entry inside the save, not a copy, so the tests see what the windows and workers
  // write there. The type must have an entry.
  static MineralSelection& Selection(ItemType type) {
    auto& selections = Saved().playerStorage.mineralSelections;
    return *std::find_if(selections.begin(), selections.end(),
                         [type](const MineralSelection& other) { return other.itemType == type; });
  }

  // A type without a stack in the house counts as 0.
  static int Stored(ItemType type) {
    const ItemsData* row = FindStack(World().storageHouse->buildingData->itemsDatas, type);
    return row ? row->value : 0;
  }

  // The worker gets the resources to choose from first, because Assign makes him pick one straight
  // away: a test reads currentMineral right after this call.
  static void Assign(AIWorker& worker, ItemType type) {
    worker.SelectMinerals(Selection(type));
    worker.Assign(type);
  }
};

TEST_F(WorkerTest, AReassignedLoadStaysWhatItIsAndCountsAgainstTheCapacity) {
  // Runs once for a worker from the save and once for a tree specialist. Both exist from the
  // start, as the list is built before the first round.
  for (AIWorker* worker : {&Worker(), &Hire(WorkerKind::Tree)}) {
    World().storageHouse->buildingData->itemsDatas.clear();
    Assign(*worker, ItemType::Wood);
    worker->AddItem(10);
    Assign(*worker, ItemType::Rock);
    worker->AddItem(20);
    // A load holds 25. The 10 wood stay wood after the change of item, so 15 of the 20 rocks fit.
    EXPECT_EQ(worker->CaculateTotal(), 25);

    session.WaitUntil([worker] { return worker->CaculateTotal() == 0; }, "the deposit");
    EXPECT_EQ(Stored(ItemType::Wood), 10);
    EXPECT_EQ(Stored(ItemType::Rock), 15);
    // Leaves the worker nothing to gather and takes him off duty; otherwise he could bring more to
    // the house and spoil the next round's counts.
    worker->listMineral.clear();
    worker->OnRemoveWorking();
  }
}

TEST_F(WorkerTest, ASpecialistGreetsAndGathersItsOwnItem) {
  AIWorker& worker = Hire(WorkerKind::Stone);
  EXPECT_TRUE(FindObject("hired/bubble"));
  // There is no Assign call here: the worker's kind alone has to lead him to rock once he has
  // resources and CheckState runs.
  worker.SelectMinerals(Selection(ItemType::Rock));
  worker.CheckState();
  session.WaitUntil([] { return Stored(ItemType::Rock) == 25; }, "a load of stone", 120);
}

TEST_F(WorkerTest, ChoosesTheNearestResourceThatIsNotThePlayers) {
  Assign(Worker(), ItemType::Wood);
  Mineral& nearest = *Worker().currentMineral;
  for (const Ref<Mineral>& other : Worker().listMineral) {
    // A resource that has not appeared is no candidate, so it may well be nearer than the chosen
    // one.
    if (!other->isAppear) continue;
    EXPECT_LE(Distance(nearest.Position(), Worker().Position()),
              Distance(other->Position(), Worker().Position()));
  }
  // The reference still names the old choice, so it can be compared with the new one after
  // CheckState has decided again.
  nearest.onlyForPlayer = true;
  Worker().CheckState();
  EXPECT_NE(Worker().currentMineral.Get(), &nearest);
}

TEST_F(WorkerTest, ANewerDecisionCancelsSettingOff) {
  const Vec2 start = Worker().Position();
  Assign(Worker(), ItemType::Wood);
  // Called in the same frame as the assignment, before he has moved. If the decision to set off
  // were still pending, he would walk during the wait, hence the exact comparison of positions.
  Worker().OnRemoveWorking();
  session.Wait(1);
  EXPECT_EQ(Worker().state, AIWorkerState::Idle);
  EXPECT_EQ(Worker().Position(), start);
}

TEST_F(WorkerTest, AWalkingWorkerWaitsWhileHisButtonShows) {
  AIWorker& worker = Worker();
  Assign(worker, ItemType::Wood);
  session.WaitUntil([&] { return worker.state == AIWorkerState::MovingToMineral; }, "setting off",
                    5);
  SceneObject& player = Player().Object();
  const auto isAsked = [&] { return worker.btnWork->IsActive(); };
  session.WaitUntil(
      [&] {
        // Moves the player along at each check, 0.6 across and 0.6 down from the worker, or about
        // 0.85 away, because he keeps walking until the button appears. From then on the player
        // stays put.
        player.SetPosition(worker.Position() + Vec2{0.6f, -0.6f});
        return isAsked();
      },
      "his button", 5);
  // He pauses within his walk and does not drop it, so the state stays the same while he stands.
  ASSERT_EQ(worker.state, AIWorkerState::MovingToMineral);
  const Vec2 asked = worker.Position();
  session.Wait(4);
  EXPECT_LT(Distance(worker.Position(), asked), 0.05f) << "he walked off with his button";
  EXPECT_TRUE(isAsked());
  // A player who stays by him without tapping, as at the storehouse's pad, does not hold him for
  // long.
  session.WaitUntil([&] { return worker.state == AIWorkerState::Working; }, "his work", 30);
}

TEST_F(WorkerTest, AFullHouseTakesWhatFitsAndTheWorkerKeepsSayingSo) {
  World().storageHouse->buildingData->itemsDatas = {{ItemType::Rock, 45}};
  Assign(Worker(), ItemType::Wood);
  session.WaitUntil([] { return Worker().state == AIWorkerState::Idle && Worker().isStorageFull; },
                    "the worker to give up", 120);
  // Rock 45 and wood 5 fill the house at 50. He ends with a full 25 although 5 of his wood were
  // taken, so he went back to top up his load before he gave up.
  EXPECT_EQ(Stored(ItemType::Wood), 5);
  EXPECT_EQ(Worker().CaculateTotal(), 25);
  session.Wait(40);
  EXPECT_TRUE(FindObject("worker_1/bubble"));
  // He says it beside the house, not out of sight by the trees that he fells.
  const Vec2 door = World().storageHouse->circleUnlock->Position();
  EXPECT_LT(Distance(Worker().Position(), door), 3.5f);
  EXPECT_EQ(Worker().state, AIWorkerState::Idle);
}

TEST_F(WorkerTest, WorkersTurnedAwayByAFullHouseWaitAtItSideBySide) {
  World().storageHouse->buildingData->itemsDatas = {{ItemType::Rock, 45}};
  const std::array<AIWorker*, 2> workers{&Worker(), &Worker("worker_2")};
  for (AIWorker* worker : workers) Assign(*worker, ItemType::Wood);
  // Waits for both together, since one of them may fill the last 5 places and the other then finds
  // none.
  session.WaitUntil(
      [&workers] {
        return std::ranges::all_of(workers, [](const AIWorker* worker) {
          return worker->state == AIWorkerState::Idle && worker->isStorageFull;
        });
      },
      "both workers to give up", 240);
  const Vec2 door = World().storageHouse->circleUnlock->Position();
  for (const AIWorker* worker : workers) EXPECT_LT(Distance(worker->Position(), door), 3.5f);
  // Far enough apart that neither's button lies over the other's.
  EXPECT_GT(Distance(workers[0]->Position(), workers[1]->Position()), 1.3f);
}

TEST_F(WorkerTest, TheFullHouseBubbleGoesOnceTheHouseHasRoomAgain) {
  const std::array<AIWorker*, 2> workers{&Worker(), &Worker("worker_2")};
  Building& house = *World().storageHouse;
  const auto isSaying = [] { return IsTextVisible("The storehouse is full!"); };
  // Off the pad, below it, where those who wait beside the full house and say so are in sight.
  const Vec2 aside = house.circleUnlock->Position() + Vec2{0, -4.5f};
  const std::pair<const char*, std::function<void()>> waysToMakeRoom[] = {
      {"the player takes",
       [&] { finger.WalkTo(FindObject("storage_house/build_zone")->Position()); }},
      {"an upgrade",
       [&] {
         // The coins grow with the house's level to keep the upgrade affordable: 1000 at level 0,
         // 2000 at level 1.
         Data().SetCoin(house.buildingData->level * 1000.0 + 1000);
         house.UpgradeBtn();
         finger.Tap("upgrade");
       }},
  };
  for (const auto& [way, makeRoom] : waysToMakeRoom) {
    SCOPED_TRACE(way);
    // Takes the player off the pad, where the first way leaves him. Standing there he could go on
    // taking goods, and the house would not stay full.
    finger.WalkTo(aside);
    for (AIWorker* worker : workers) Assign(*worker, ItemType::Wood);
    // Filled after the assignment and up to the capacity at the house's present level.
    house.buildingData->itemsDatas = {{ItemType::Rock, house.GetMaxStorage()}};
    session.WaitUntil([&] { return isSaying() && !house.CheckIfCanStore(); }, "a full house", 240);
    makeRoom();
    session.WaitUntil([&house] { return house.CheckIfCanStore(); }, "room in the house");
    session.Wait(kBubbleGrace);
    // The workers may have filled the new room again within the grace time. The message is then
    // right, so it counts as wrong just while there is room.
    EXPECT_TRUE(!isSaying() || !house.CheckIfCanStore());
  }
}

TEST_F(WorkerTest, TheWindowsMoveAWorkerBetweenOpenResourcesAndSendAllHome) {
  World().buildings.Find("worker_house_1")->UpgradeBtn();
  session.Wait(1);
  // The save has two workers, so the list must not offer a third.
  EXPECT_FALSE(FindObject("PanelManageWorker/worker_3"));
  finger.Tap("PanelManageWorker/worker_2/switch");
  finger.Tap("AiBuildingPanel/Wood");
  EXPECT_FALSE(FindObject("AiBuildingPanel/Wheat"));
  // Choosing rock replaces wood and does not add to it: the worker leaves one list, enters the
  // other, and a single mark remains.
  finger.Tap("AiBuildingPanel/Rock");
  EXPECT_TRUE(Selection(ItemType::Wood).aiSelected.empty());
  EXPECT_EQ(Selection(ItemType::Rock).aiSelected.size(), 1u);
  EXPECT_EQ(playtest::FindObjects("AiBuildingPanel/chosen").size(), 1u);
  // A second tap on the chosen item takes the choice back.
  finger.Tap("AiBuildingPanel/Rock");
  EXPECT_FALSE(Worker("worker_2").aIWorkerData->isChoosedItem);
  // Chosen again so that remove_all below has a working villager to send home.
  finger.Tap("AiBuildingPanel/Wood");
  finger.Tap("AiBuildingPanel/close");
  session.Wait(1);
  EXPECT_TRUE(IsTextVisible("Gathering"));

  finger.Tap("PanelManageWorker/remove_all");
  EXPECT_FALSE(IsTextVisible("Gathering"));
  EXPECT_TRUE(Selection(ItemType::Wood).aiSelected.empty());
  EXPECT_EQ(Worker("worker_2").state, AIWorkerState::Idle);
}

TEST_F(WorkerTest, TheListStepsAsideWhileAWorkersWindowIsOpenAndComesBackAfter) {
  World().buildings.Find("worker_house_1")->UpgradeBtn();
  session.Wait(1);
  ASSERT_TRUE(IsTextVisible("Villagers"));
  finger.Tap("PanelManageWorker/worker_1/switch");
  // Lets the one window open and the other step aside before their texts are looked for.
  session.Wait(1);
  EXPECT_TRUE(IsTextVisible("What shall I gather?"));
  EXPECT_FALSE(IsTextVisible("Villagers"));
  finger.Tap("AiBuildingPanel/close");
  session.Wait(1);
  EXPECT_FALSE(FindObject("AiBuildingPanel"));
  EXPECT_TRUE(IsTextVisible("Villagers"));
}

TEST_F(WorkerTest, TheFirstVillagerStrollsBetweenHerPoints) {
  auto& villager = FindObject("first_villager")->Get<AI1stVillager>();
  // Waits for the start before the end, because she may be idle when the test begins and the
  // second wait would then pass without a stroll.
  session.WaitUntil([&] { return villager.state == AINormalState::Moving; }, "a stroll");
  session.WaitUntil([&] { return villager.state == AINormalState::Idle; }, "its end");
  EXPECT_LT(Distance(villager.Position(), villager.agent->Target()->Position()), 0.5f);
}

}  // namespace
}  // namespace game
