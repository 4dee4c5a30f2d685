/*
 * Plays the player character at home: walking by joystick, skins and mounts, boosts, combat, death
 * and healing. Input comes either from the `finger` helper or as raw presses, and simulated time
 * then carries it through to positions, saved values and messages. `MessageCounter` listens to one
 * kind of message from its construction on, and `Target` stands in for an enemy whose hits can be
 * counted. Several tests step exact numbers of frames, so their distances depend on the frame
 * length of the session.
 */
#include <gmock/gmock.h>

#include "combat/enemies/enemy.h"
#include "combat/enemies/projectile.h"
#include "core/flow/game_manager.h"
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "core/pool/object_pool.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "player/boosts/harvest_boost_controller.h"
#include "player/boosts/mount_controller.h"
#include "player/player_relays.h"
#include "player/player_test.h"
#include "scenes/combat/enemy_templates.h"

namespace game {
namespace {

using enum KyrMessageType;
using testing::Contains;
using testing::Not;

// Subscribes as it is built, so whatever was sent during `StartAtHome` is left out of the count
// when it is created afterwards.
struct MessageCounter final : Referable, IMessageHandle {
  explicit MessageCounter(KyrMessageType type) { Subscribe(*this, {type}); }
  void Handle(const Message& /*message*/) override { ++count; }

  int count = 0;
};

/// Stands still and counts the hits that it takes.
struct Target : Enemy {
  void TakeDamage(const PlayerAttribute& /*attacker*/) override { ++hits; }
  // The empty overrides keep the enemy's own setup and frame logic from running, so the target
  // neither moves nor fights back.
  void OnEnable() override {}
  void Update() override {}

  int hits = 0;
};

Joystick& Stick() { return *GameManager::Instance().JoyStickPanel->joystick; }

/// Pixels of the screen to an interface unit of the joystick, measured on its base.
float StickPixelsPerUnit() {
  SceneObject& area = Stick().Object();
  const RectTransform& base = RectTransform::Of(area.Child("base"));
  // The width on the screen divided by the layout width gives the scale, which carries tests from
  // stick units to pixels at whatever size the canvas is drawn.
  const Rect onScreen = area.FindInParents<Canvas>()->ToScreen().Apply(base.WorldRect());
  return onScreen.Size().x / base.Size().x;
}

// Places a target relative to where the player stands now. The tag and the collider mark it as an
// enemy within the physics world; a hitbox for projectiles is added separately by the test that
// needs one.
Target& AddTarget(Vec2 offset) {
  SceneObject& object = Scenes::Active().AddChild("target", playtest::PlayerPosition() + offset);
  object.tag = Enemy::kTag;
  object.Add<Collider>(Shape::Circle(0.2f));
  return object.Add<Target>();
}

TEST_F(PlayerTest, WalksAtItsSpeedAndAnnouncesEachStopOnce) {
  StartAtHome();
  MessageCounter stops(OnPlayerStop);
  const auto speedTowards = [&](Vec2 direction) {
    // The first five frames get him going and are not measured. The next six last a tenth of a
    // second, hence the factor of ten below.
    for (int i = 0; i < 5; ++i) finger.Steer(direction);
    const Vec2 start = Player().Position();
    for (int i = 0; i < 6; ++i) finger.Steer(direction);
    const float speed = Distance(start, Player().Position()) * 10;
    finger.Lift();
    session.Wait(0.5);
    return speed;
  };
  EXPECT_NEAR(speedTowards({1, 0}), 5, 0.01);
  Player().StartMount();
  EXPECT_NEAR(speedTowards({-1, 0}), 8, 0.01);
  EXPECT_EQ(stops.count, 2);
  Send(OnFreezePlayer);
  EXPECT_EQ(speedTowards({1, 0}), 0);
  // A frozen player never set off, so lifting the finger announces no third stop.
  EXPECT_EQ(stops.count, 2);
}

TEST_F(PlayerTest, AStickPastItsDeadZoneWalksAtFullSpeedFromTheFirstFrameOnFootAndMounted) {
  StartAtHome();
  const Joystick& stick = Stick();
  constexpr int kFrames = 6;
  const Vec2 from = Vec2(0.5f, 0.25f) * Screen::Size();
  float side = 1;
  for (const bool isRiding : {false, true}) {
    if (isRiding) Player().StartMount();
    // Just past the dead zone, half way to full tilt, and far beyond it.
    for (const float pull : {stick.deadZone + 1, stick.reach / 2, stick.reach * 3}) {
      // Alternating sides brings him back after every pull instead of leading him ever further
      // from home.
      side = -side;
      Input::Press(from);
      session.Step();
      // Taken after the press has had a frame of its own, so the measured distance begins with the
      // first frame in which the stick is pulled.
      const Vec2 start = Player().Position();
      Input::Move(from + Vec2(side * pull * StickPixelsPerUnit(), 0));
      session.Step(kFrames);
      // The speed is read again for each pull and so is the mounted one while riding. The distance
      // leaves no room for a slow start: a single lost frame would exceed the tolerance by far.
      const float expected = Player().speedFactor * kFrames * playtest::Session::kFrame;
      EXPECT_NEAR(Distance(start, Player().Position()), expected, 1e-4f)
          << "riding " << isRiding << ", pull " << pull;
      Input::Release();
      session.Wait(0.5);
    }
  }
}

TEST_F(PlayerTest, ADragOfAFewPixelsPastTheSticksDeadZoneTakesAStepAndAJitterNone) {
  StartAtHome();
  const float deadZone = Stick().deadZone * StickPixelsPerUnit();
  const Vec2 from = Vec2(0.5f, 0.25f) * Screen::Size();
  struct Case {
    float pixels;
    bool walks;
  };
  for (const Case& drag : {Case{deadZone - 1, false}, Case{deadZone + 2, true}}) {
    const Vec2 start = Player().Position();
    finger.Drag(from, from + Vec2(drag.pixels, 0), 0.1);
    session.Wait(0.5);
    const float step = Distance(start, Player().Position());
    if (drag.walks) {
      EXPECT_GT(step, 0.02f) << drag.pixels;
      // The drag lasts a tenth of a second, so he may cover no more than full speed gives in that
      // time.
      EXPECT_LT(step, Player().speedFactor * 0.1f) << drag.pixels;
    } else {
      EXPECT_EQ(step, 0) << drag.pixels;
    }
  }
}

TEST_F(PlayerTest, AFollowerKeepsToThePlayerOnEveryPhysicsStep) {
  StartAtHome();
  auto& follower = Scenes::Active().AddChild("follower").Add<FollowPlayer>();
  follower.target = Player().Object();
  for (int i = 0; i < 10; ++i) {
    finger.Steer({1, 0});
    // At a walking speed of 5 a frame covers about 0.08 units, so the follower may lag by some two
    // frames. Once he stands, it must match him exactly.
    EXPECT_LT(Distance(follower.Position(), Player().Position()), 0.2f);
  }
  finger.Lift();
  session.Wait(0.1);
  EXPECT_EQ(follower.Position(), Player().Position());
}

TEST_F(PlayerTest, StandingAtAResourceDoesNotRebuildTheSkin) {
  StartAtHome();
  MessageCounter rebuilds(OnUpdateCharacterSkin);
  Player().Object().Get<BoostAxeController>().StartCount();
  finger.WalkTo(playtest::FindObject("home_tree_30")->Position() + Vec2(0.9f, 0));
  session.Wait(1);
  // One rebuild is allowed for the start of the boost and the whole second at the tree together. A
  // rebuild on each frame of standing there would run into dozens.
  EXPECT_EQ(rebuilds.count, 1);
  EXPECT_THAT(Player().anim->skeleton->Skins(), Contains("farm/2"));
}

TEST_F(PlayerTest, AWornWeaponReplacesTheClubOnFootAndMounted) {
  StartAtHome();
  const auto skins = [] { return Player().anim->skeleton->Skins(); };
  EXPECT_THAT(skins(), Contains("wp/WoondenClub"));
  // Writing to the save announces nothing. The skins are compared only after the mount's
  // `StartCount`, by which time the worn weapon has to be picked up as well.
  SavedPlayer().equipmentWear.push_back(std::make_shared<EquipmentData>(EquipmentData{"wp1"}));
  Player().mountController->UpdateMountData({.skin = "pet/pet_pig"});
  Player().mountController->StartCount();
  EXPECT_THAT(skins(), testing::IsSupersetOf({"wp/wp1", "pet/pet_pig"}));
  EXPECT_THAT(skins(), Not(Contains("wp/WoondenClub")));
}

// Take the first grant as second 0 and the second as 60; the checks begin at 120. Two rides of 200
// seconds add up and end at 400, whereas a restarted ride would end at 260. The checks fall at
// about 347, 375 and 412, so the boost has to run out between the first two, counted from its
// second grant, and the ride between the last two.
TEST_F(PlayerTest, AGrantExtendsARideButRestartsABoost) {
  StartAtHome();
  auto& boost = Player().Object().Get<BoostsCytheController>();
  for (int grant = 0; grant < 2; ++grant) {
    boost.StartCount();
    Player().mountController->UpdateMountData({.timeMount = 200, .skin = "pet/pet_pig"});
    Player().mountController->StartCount();
    session.Pause(60);
  }
  const auto stateAfter = [&](TimeSpan gap) {
    session.Pause(gap);
    // Gives the running countdowns a moment to notice the time that passed in the pause.
    session.Wait(2.5);
    return std::pair(boost.isCounting, Player().isMount);
  };
  EXPECT_EQ(stateAfter(225), std::pair(true, true));
  EXPECT_EQ(stateAfter(25), std::pair(false, true));
  EXPECT_EQ(stateAfter(35), std::pair(false, false));
}

TEST_F(PlayerTest, ASwingHitsAllThatLiveInRangeAndForgetsTheDestroyed) {
  StartAtHome();
  Target& left = AddTarget({-1.2f, 0});
  Target& right = AddTarget({1.2f, 0});
  Target& dead = AddTarget({0, 1.2f});
  Target& far = AddTarget({0, -4});
  dead.state = EnemyState::Dead;
  session.Wait(1.1);
  // Two swings fit into 1.1 seconds, and each reaches both sides at once. The dead target is as
  // near as the others but is passed over, and the one four units away is out of range.
  EXPECT_THAT((std::array{left.hits, right.hits, dead.hits, far.hits}),
              testing::ElementsAre(2, 2, 0, 0));
  left.Object().Destroy();
  right.Object().Destroy();
  session.Wait(1);
  EXPECT_EQ(Player().state, PlayerState::Idle);
}

TEST_F(PlayerTest, ABowTurnsToTheNextEnemyWhenTheNearestIsGone) {
  StartAtHome(R"({"playerData": {"equipmentWear": [{"id": "wp3"}]}})");
  AddTarget({-1.8f, 0});
  Target& nearest = AddTarget({1.4f, 0});
  // The figure is drawn facing left, so a negative horizontal scale turns it to the right.
  const auto facesRight = [] { return Player().anim->Object().Scale().x < 0; };
  session.Wait(0.5);
  EXPECT_TRUE(facesRight());
  EXPECT_TRUE(playtest::FindObject(Projectile::kName));
  nearest.Object().Destroy();
  session.Wait(0.7);
  EXPECT_FALSE(facesRight());
}

TEST_F(PlayerTest, AProjectileHurtsOnceAndReturnsToThePool) {
  StartAtHome();
  Projectile::Launch(Projectile::Look::Axe, Faction::Enemies, {.damage = 7}, *Player().chestPos,
                     *Player().spawnPos);
  session.Wait(1.2);
  // The projectile may overlap him for several frames, yet 7 is taken a single time.
  EXPECT_EQ(SavedPlayer().hp, Player().maxhp - 7);
  EXPECT_EQ(ObjectPool::CountSpawned(ObjectPool::GetTemplateByName(Projectile::kName)), 0);
}

TEST_F(PlayerTest, AProjectileHurtsOnlyTheSideThatDidNotThrowIt) {
  StartAtHome();
  Target& target = AddTarget({-4, 0});
  AddHitbox(target, 0.5f);
  // Midway between the two and three units up, it is equally far from both, about 3.6 units, so
  // one waiting time suits every case.
  SceneObject& thrower = Scenes::Active().AddChild("thrower", Player().Position() + Vec2(-2, 3));
  struct Case {
    Faction faction;
    SceneObject& aim;
    float playerLoss;
    int targetHits;
  };
  // The player's own arrow lands at his feet when its target has moved or died meanwhile.
  const Case cases[] = {
      {Faction::Enemies, Player().Object(), 7, 0},
      {Faction::Enemies, target.Object(), 0, 0},
      {Faction::Player, Player().Object(), 0, 0},
      {Faction::Player, target.Object(), 0, 1},
  };
  for (const auto& [faction, aim, playerLoss, targetHits] : cases) {
    SCOPED_TRACE(fmt::format("by the {} at {}", faction == Faction::Player ? "player" : "enemies",
                             aim.name));
    // Read anew for each case, since the loss from the first one stays in the save.
    const float hp = SavedPlayer().hp;
    target.hits = 0;
    Projectile::Launch(Projectile::Look::Arrow, faction, {.damage = 7}, thrower, aim);
    session.Wait(2.2);
    EXPECT_EQ(hp - SavedPlayer().hp, playerLoss);
    EXPECT_EQ(target.hits, targetHits);
    EXPECT_EQ(ObjectPool::CountSpawned(ObjectPool::GetTemplateByName(Projectile::kName)), 0);
  }
}

TEST_F(PlayerTest, ItCannotDieBeforeTheFifthQuestIsClaimed) {
  StartAtHome();
  const PlayerAttribute deadly{.damage = 1e6};
  // Emptying the quest list makes the fifth quest unclaimed. A deadly blow then leaves half the
  // health instead of none. The list is put back below for the real death.
  const auto quests = std::exchange(SavedPlayer().questDatas, {});
  Player().TakeDamage(deadly);
  EXPECT_EQ(SavedPlayer().hp, Player().maxhp / 2);

  SavedPlayer().questDatas = quests;
  MessageCounter deaths(OnPlayerDie);
  // Moves him off the starting point, so that the restart has to bring him back for the position
  // check to hold.
  Player().Object().SetPosition(Player().Position() + Vec2(1, 0));
  Player().TakeDamage(deadly);
  Player().TakeDamage(deadly);
  EXPECT_EQ(deaths.count, 1);
  EXPECT_EQ(SavedPlayer().hp, 0);
  EXPECT_TRUE(PanelManager::Instance().IsWindowOpen());

  Send(OnRestart);
  EXPECT_EQ(Player().state, PlayerState::Idle);
  EXPECT_EQ(Player().Position(), Player().beginPoint->Position());
  EXPECT_EQ(SavedPlayer().hp, Player().maxhp);
}

TEST_F(PlayerTest, ItHealsAtOnePaceAcrossSceneSwitchesAndRestarts) {
  StartAtHome();
  // Leaves exactly 1 hp, so the bounds below stand for 6 to 10 points healed in the 40 seconds
  // after the switch.
  Player().TakeDamage({.damage = Player().maxhp - 1});
  SceneController::Instance().LoadScene(kWorldScene);
  session.Wait(40);
  // Stored starts lie on a grid of eight seconds, which may shorten a step.
  EXPECT_THAT(SavedPlayer().hp, testing::AllOf(testing::Ge(7), testing::Le(11)));
  const float hp = SavedPlayer().hp;
  session.Restart(50);
  EXPECT_NEAR(SavedPlayer().hp, hp + 11, 1.01);
  session.Restart(24 * 3600);
  // A day away heals far more than is missing, and the result must stop at the maximum.
  EXPECT_EQ(SavedPlayer().hp, Player().maxhp);
}

}  // namespace
}  // namespace game
