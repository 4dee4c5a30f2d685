#include "quests/chest/chest.h"

#include "core/flow/scene_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "player/player_controller.h"
#include "quests/quest_controller.h"
#include "support/drawn_hero.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

constexpr const char* kChest = R"({"lastChest": {
    "ismultiply": true, "coinValue": 1200, "gemValue": 3, "equipments": [{"id": "helmet1"}],
    "blueprints": [{"blueprintType": "BlueprintArmor", "value": 2},
                   {"blueprintType": "BlueprintBoots", "value": 1}]}})";

/// Long enough for a chest that lands on the player to offer itself.
constexpr double kLanding = 1;

class ChestTest : public GameTest {
 protected:
  void StartAtTheChest(std::string_view tickets = "tickets 0") {
    Start({"quest q_b_market", "coins 0", "gems 0", tickets, kChest});
    StopAtTheChest();
  }
  /// The chest offers itself to one on whom it lands, and otherwise once he stops at it.
  void StopAtTheChest() {
    session.Wait(kLanding);
    if (!playtest::FindObject("PanelChest")) {
      finger.WalkTo(playtest::FindObject("Props/Chest")->Position());
    }
    session.WaitUntil([] { return playtest::FindObject("PanelChest") != nullptr; }, "the offer");
  }
  /// Opens the chest if the restart has brought it back.
  void FinishAfterRestart() {
    if (!playtest::FindObject("Props/Chest")) return;
    StopAtTheChest();
    EXPECT_EQ(playtest::FindObject("PanelChest/claim_advert"), nullptr);
    finger.Tap("PanelChest/claim");
    session.Wait(5);
  }
  static void ExpectPaidOnce(double multiplier) {
    EXPECT_EQ(Data().Coin(), 1200 * multiplier);
    EXPECT_EQ(Data().Gem(), 3 * multiplier);
    EXPECT_EQ(SavedPlayer().equipmentInBag.size(), 1u);
    EXPECT_EQ(ToJson(SavedPlayer().blueprintDatas),
              R"([{"blueprintType":4,"value":2},{"blueprintType":6,"value":1}])");
  }
};

class ChestInterruptionTest : public ChestTest, public testing::WithParamInterface<double> {};

TEST_P(ChestInterruptionTest, PaysExactlyOnceWhenTheGameIsKilled) {
  StartAtTheChest("tickets 2");
  finger.Tap("PanelChest/claim_advert");
  session.Wait(GetParam());
  session.Kill();
  session.Start();
  FinishAfterRestart();
  ExpectPaidOnce(5);
}

TEST_P(ChestInterruptionTest, PaysExactlyOnceWhenTheSceneEnds) {
  StartAtTheChest("tickets 2");
  finger.Tap("PanelChest/claim_advert");
  session.Wait(GetParam());
  SceneController::Instance().LoadScene(kWorldScene);
  session.Wait(4);
  FinishAfterRestart();
  ExpectPaidOnce(5);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheClaim, ChestInterruptionTest, testing::Values(0, 0.8, 2.5));

TEST_F(ChestTest, SeveralPopupsMultiplyItOnceAndSpendOneTicket) {
  StartAtTheChest("tickets 2");
  playtest::FindObject("Props/Chest")->Get<Chest>().CheckPlayerStop();
  for (int i = 0; i < 2; ++i) {
    finger.Tap("PanelChest/claim_advert");
    session.Wait(0.25);
  }
  session.Wait(5);
  EXPECT_FALSE(PanelManager::Instance().IsWindowOpen());
  EXPECT_EQ(Data().Ticket(), 1);
  ExpectPaidOnce(5);
}

TEST_F(ChestTest, AChestThatThePoolHandsOutAgainPaysAgain) {
  StartAtTheChest();
  const SceneObject* first = playtest::FindObject("Props/Chest");
  finger.Tap("PanelChest/claim");
  session.Wait(5);
  ExpectPaidOnce(1);

  const Chest& second = Chest::Spawn(std::make_shared<ChestData>(ChestData{.coinValue = 1}),
                                     playtest::PlayerPosition() + Vec2(0, -2));
  EXPECT_EQ(&second.Object(), first);
  StopAtTheChest();
  finger.Tap("PanelChest/claim");
  session.Wait(1);
  EXPECT_EQ(Data().Coin(), 1201);
}

TEST_F(ChestTest, AChestOffersItselfToOneWhoWalksAcrossIt) {
  StartAtTheChest();
  finger.Tap("PanelChest/claim");
  session.Wait(5);
  Chest::Spawn(std::make_shared<ChestData>(ChestData{.coinValue = 1}),
               playtest::PlayerPosition() + Vec2(0, -2));
  // Straight on across it and beyond, never stopping.
  bool isOffered = false;
  for (int frame = 0; frame < 120 && !isOffered; ++frame) {
    finger.Steer({0, -1});
    isOffered = playtest::FindObject("PanelChest") != nullptr;
  }
  finger.Lift();
  EXPECT_TRUE(isOffered);
}

TEST_F(ChestTest, AClaimChestThatWouldLandAmongRocksLandsWhereThePlayerCanOpenIt) {
  // A pocket between three iron rocks, which a chest once landed in, below a player who was mining.
  constexpr Vec2 kPocket{29.8f, 86.34f};
  Start({"quest q_c_ironore", "land land_rocks", "land land_farm", "land land_red_forest",
         "land land_ores", "coins 0", "gems 0"});
  session.Wait(8);
  PlayerController& player = PlayerController::Instance();
  finger.Tap("DailyRewardWindow/close");
  finger.WalkTo(kPocket - player.chestPos->Position() + player.Position());
  Quests().AwardChest({.coinValue = 1});
  session.WaitUntil([] { return playtest::FindObject("Props/Chest") != nullptr; }, "the chest");
  const Vec2 chest = playtest::FindObject("Props/Chest")->Position();
  EXPECT_EQ(NavGrid::Current()->FindPath(player.Position(), chest).back(), chest);
  EXPECT_FALSE(Physics::IsBlocked(chest, player.Object().Get<Collider>().GetShape().radius));
  EXPECT_LT(Distance(chest, kPocket), 1.5f);
  // It offers itself to one who stops beside it, and it may have landed at his feet.
  finger.WalkTo(chest + Vec2(0, 2));
  StopAtTheChest();
}

TEST_F(ChestTest, AClaimChestLandsWhereNoBuildingIsDrawnOverIt) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  int claims = 0;
  for (Building* building : World().buildings.All()) {
    SCOPED_TRACE(building->id);
    const Rect drawn = Drawn(*building);
    const auto isBehind = [&](Vec2 point) {
      return point.y > building->Position().y && drawn.Contains(point);
    };
    // Where the player stands just behind it, and a chest below his feet would be hidden.
    for (const Vec2 share :
         {Vec2{0.25f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{0.75f, 0.5f}, Vec2{0.5f, 1}}) {
      const Vec2 aim{Lerp(drawn.min.x, drawn.max.x, share.x), drawn.max.y + share.y};
      const Vec2 behind = NavGrid::Current()->NearestReachable(playtest::PlayerPosition(), aim);
      if (Distance(behind, aim) > share.y) continue;
      PlayerController::Instance().Object().SetPosition(behind);
      session.Wait(1);
      Quests().AwardChest({.coinValue = 1});
      session.WaitUntil([] { return playtest::FindObject("Props/Chest"); }, "the chest");
      session.Wait(2);
      const Vec2 chest = playtest::FindObject("Props/Chest")->Position();
      EXPECT_FALSE(isBehind(chest)) << "claimed at " << behind.x << " " << behind.y;
      ++claims;
    }
  }
  EXPECT_GE(claims, 10);
}

/// A player who claims a reward and walks on at once is not stopped by its chest: the chest lands
/// at his feet once he stops, and offers itself there.
TEST_F(ChestTest, AClaimChestLandsOnceTheHeroStops) {
  // Past the time that a chest takes to come, and a little more.
  constexpr double kWalking = 9;
  StartSettled({"quest q_b_market", "coins 0"}, 8);
  Quests().AwardChest({.coinValue = 1});
  // Up and down the path for as long, never stopping.
  bool hasLanded = false;
  for (double held = 0; held < kWalking && !hasLanded; held += playtest::Session::kFrame) {
    finger.Steer({0, std::fmod(held, 2) < 1 ? -1.f : 1.f});
    hasLanded = playtest::FindObject("Props/Chest") != nullptr;
  }
  EXPECT_FALSE(hasLanded);
  finger.Lift();
  EXPECT_TRUE(session.TryWaitUntil([] { return playtest::FindObject("PanelChest"); }, 3));
}

/// A player who claims a reward and puts his finger down to walk on has not tilted the stick in
/// the first moments: a chest that landed then opened its window under his finger, and the walk
/// that he had begun did not come.
TEST_F(ChestTest, AClaimChestWaitsForTheFingerThatHasComeDownToWalk) {
  StartSettled({"quest q_b_market", "coins 0"}, 8);
  Quests().AwardChest({.coinValue = 1});
  session.Wait(5);
  Input::Press(Vec2(0.5f, 0.25f) * Screen::Size());
  session.Wait(3);
  EXPECT_EQ(playtest::FindObject("PanelChest"), nullptr);
  Input::Release();
  EXPECT_TRUE(session.TryWaitUntil([] { return playtest::FindObject("PanelChest"); }, 3));
}

/// A chest that landed under him while a lesson held the screen, which leaves him free to walk,
/// waits as well for the finger that has come down to walk him off it as the lesson ends.
TEST_F(ChestTest, AChestUnderTheHeroWaitsForTheFingerThatHasComeDownToWalk) {
  StartSettled({"quest q_b_market", "coins 0"}, 8);
  SceneObject& lesson = PanelManager::Instance().tutPanelContainer->AddChild("lesson");
  Quests().AwardChest({.coinValue = 1});
  session.WaitUntil([] { return playtest::FindObject("Props/Chest"); }, "the chest");
  session.Wait(kLanding);
  Input::Press(Vec2(0.5f, 0.25f) * Screen::Size());
  session.Step();
  lesson.SetActive(false);
  session.Wait(2);
  EXPECT_EQ(playtest::FindObject("PanelChest"), nullptr);
  Input::Release();
  EXPECT_TRUE(session.TryWaitUntil([] { return playtest::FindObject("PanelChest"); }, 3));
}

/// Just behind a tree, under its crown, the ground round his feet is drawn over by the forest, and
/// a claim's chest lands some steps away from him; it offers itself all the same once he stands
/// still, as one that lands at his feet does.
TEST_F(ChestTest, AClaimChestThatLandsStepsAwayOffersItself) {
  Start({"quest q_b_market", "coins 0"});
  session.Wait(3);
  DismissWindows();
  const Vec2 behind = playtest::FindObject("home_tree_6")->Position() + Vec2{0, 1};
  Player().Object().SetPosition(NavGrid::Current()->NearestReachable(Player().Position(), behind));
  session.Wait(1);
  Quests().AwardChest({.coinValue = 1});
  session.WaitUntil([] { return playtest::FindObject("Props/Chest"); }, "the chest");
  const Vec2 chest = playtest::FindObject("Props/Chest")->Position();
  ASSERT_GT(Distance(chest, Player().Position()), 2) << "it landed at his feet";
  EXPECT_TRUE(session.TryWaitUntil([] { return playtest::FindObject("PanelChest"); }, 3));
}

/// Beside a building's walls, or behind them, the foot of the building stands between the player
/// and the ground below him. Shown a chest there, a player drags straight at it and it opens on the
/// way, without his gliding along the foot first.
TEST_F(ChestTest, AClaimChestLandsWhereAStraightDragReachesIt) {
  // The time a straight walk takes, and a little more for the joystick to take hold.
  constexpr float kSlack = 1.25f;
  constexpr double kTakingHold = 0.3;
  StartWithEverythingOpen();
  FinishEveryBuilding();
  int claims = 0;
  for (Building* building : World().buildings.All()) {
    const Rect drawn = Drawn(*building);
    // Beside its walls, and behind it.
    const float front = building->Position().y;
    for (const Vec2 aim : {Vec2{drawn.min.x - 0.5f, front + 1}, Vec2{drawn.max.x + 0.5f, front + 1},
                           Vec2{drawn.Centre().x, drawn.max.y + 0.5f}}) {
      const Vec2 start = NavGrid::Current()->NearestReachable(playtest::PlayerPosition(), aim);
      if (Distance(start, aim) > 0.5f) continue;
      SCOPED_TRACE(fmt::format("{} from {:.2f} {:.2f}", building->id, start.x, start.y));
      Player().Object().SetPosition(start);
      session.Wait(1);
      DismissWindows();
      Quests().AwardChest({.coinValue = 1});
      session.WaitUntil([] { return playtest::FindObject("Props/Chest"); }, "the chest");
      session.Wait(kLanding);
      const Vec2 chest = playtest::FindObject("Props/Chest")->Position();
      const Vec2 way = chest - Player().Position();
      const double seconds = kSlack * Length(way) / PlayerController::kWalkSpeed + kTakingHold;
      bool isOffered = playtest::FindObject("PanelChest") != nullptr;
      for (double held = 0; held < seconds && !isOffered; held += playtest::Session::kFrame) {
        finger.Steer(Normalized(way));
        isOffered = playtest::FindObject("PanelChest") != nullptr;
      }
      finger.Lift();
      EXPECT_TRUE(isOffered) << "not reached in " << seconds << " s, the chest at " << chest.x
                             << " " << chest.y << ", he stopped at " << Player().Position().x << " "
                             << Player().Position().y;
      if (!isOffered) finger.WalkTo(chest);
      session.WaitUntil([] { return playtest::FindObject("PanelChest"); }, "the offer");
      finger.Tap("PanelChest/claim");
      session.WaitUntil([] { return !playtest::FindObject("Props/Chest"); }, "the chest to go");
      ++claims;
    }
  }
  EXPECT_GE(claims, 10);
}

/// The hero stands still as his claim chest lands, covered by his figure as drawn, while a window
/// holds the screen: it offers itself as soon as the window is closed, without a touch.
class ChestLandingTest : public PictureTest {};

TEST_F(ChestLandingTest, AClaimChestThatLandsOnTheHeroOffersItselfOnceTheScreenIsFree) {
  constexpr double kLanded = 2;
  StartSettled({"quest q_b_market", "coins 0"}, 8);
  finger.Tap("HomePanel/settings");
  Quests().AwardChest({.coinValue = 10});
  session.WaitUntil([] { return playtest::FindObject("Props/Chest"); }, "the chest");
  session.Wait(kLanded);
  const SceneObject& chest = *playtest::FindObject("Props/Chest");
  const Picture drawn = Picture::Drawn(chest.Position(), Under(chest));
  ASSERT_TRUE(Hero().Overlaps(Player().Position(), drawn)) << "it landed clear of him";
  EXPECT_EQ(playtest::FindObject("PanelChest"), nullptr) << "it offered itself over the window";

  finger.Tap("SettingPanel/close");
  session.WaitUntil([] { return playtest::FindObject("PanelChest"); }, "the offer", kLanded);
  finger.Tap("PanelChest/claim");
  session.Wait(kLanded);
  EXPECT_EQ(Data().Coin(), 10);
}

TEST_F(ChestLandingTest, AClaimChestThatLandedOnTheHeroLetsHimWalkOffIt) {
  StartSettled({"quest q_b_market", "coins 0"}, 8);
  // A lesson holds the screen, as the next quest's is shown after a claim, and leaves him free
  // to walk.
  SceneObject& lesson = PanelManager::Instance().tutPanelContainer->AddChild("lesson");
  Quests().AwardChest({.coinValue = 10});
  session.WaitUntil([] { return playtest::FindObject("Props/Chest"); }, "the chest");
  session.Wait(2);
  const Vec2 start = Player().Position();
  bool isOffered = false;
  for (int frame = 0; frame < 90 && !isOffered; ++frame) {
    // The lesson ends as he sets off from the chest under him, which is not to stop him.
    if (frame == 5) lesson.SetActive(false);
    finger.Steer({0, -1});
    isOffered = playtest::FindObject("PanelChest") != nullptr;
  }
  finger.Lift();
  EXPECT_FALSE(isOffered);
  EXPECT_GT(Distance(start, Player().Position()), 2);
}

}  // namespace
}  // namespace game
