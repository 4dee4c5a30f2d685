/*
 * Stages single enemies, traps, projectiles and pots in the starting room of a grown dungeon and
 * measures what they do to the player over time. The fixture gives the player plenty of health and
 * no attributes, and puts them at the origin. Tests place something near that point, move the
 * player in or out, and compare the hit points lost in a span of game time with the expected
 * blows. The spans follow one another, so changing one wait shifts the later checks in the same
 * test.
 */
#include "combat/breakables/breakables.h"
#include "combat/dungeon/map_manager.h"
#include "combat/dungeon/traps.h"
#include "combat/enemies/bull_axe_boss.h"
#include "combat/enemies/group_enemy.h"
#include "combat/enemies/projectile.h"
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "core/pool/object_pool.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/ui/slider.h"
#include "player/player_controller.h"
#include "scenes/dungeon/dungeon_content.h"
#include "scenes/dungeon/fixtures.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The starting room of a dungeon, with a player who takes much and deals nothing.
class EnemyTest : public GameTest {
 protected:
  static constexpr float kHealth = 1000;

  void SetUp() override {
    GameTest::SetUp();
    Start({"quest q_u_axe_4"});
    Scenes::LoadAlone(kDungeonScene);
    session.Step();
    session.WaitUntil([] { return MapManager::Instance().IsReady(); }, "the dungeon");
    // Cleared attributes keep the player from killing the staged enemies. Health is set
    // afterwards, the current value and the maximum alike, so that it starts full.
    Player().playerAttribute = {};
    SavedPlayer().hp = Player().maxhp = kHealth;
    MovePlayer({0, 0});
  }

  static void MovePlayer(Vec2 position) { Player().Object().SetPosition(position); }

  // The position is set before the builder runs, so that whatever it creates starts from the right
  // place.
  SceneObject& Stage(Vec2 position, const Template& build) {
    return Scenes::Active().Instantiate("staged", [&](SceneObject& object) {
      object.SetPosition(position);
      build(object);
    });
  }

  // Builds a group with one enemy of the kind and wakes it, so the same code runs as for a group
  // in a room.
  Enemy& Show(std::string kind, Vec2 position) {
    const GroupSpec spec{.enemies = {std::move(kind)}};
    auto& group =
        Stage(position, [&](SceneObject& object) { BuildGroup(object, spec); }).Get<GroupEnemy>();
    group.ShowEnemy();
    return *group.enemies.front();
  }

  Trap& StageTrap(const char* kind) {
    MapObject placed;
    placed.properties.values["kind"] = kind;
    // The trap stands three units from the player, who has to be moved onto it to be hurt.
    return Stage({0, 3}, [&](SceneObject& object) { BuildTrap(object, placed); }).Get<Trap>();
  }

  /// The hit points that the player loses in that time.
  float LossIn(double seconds) {
    // The result is negative if the player gains health meanwhile, which is why some tests ask for
    // at most zero.
    const float before = SavedPlayer().hp;
    session.Wait(seconds);
    return before - SavedPlayer().hp;
  }

  static int ProjectilesOut() {
    return ObjectPool::CountSpawned(ObjectPool::GetTemplateByName(Projectile::kName));
  }
};

TEST_F(EnemyTest, EveryKindClosesInAndHurtsAlsoWhenItAppearsBesideThePlayer) {
  for (const char* kind : {"raider", "boxer", "clubber", "hammerer", "thrower", "boss"}) {
    for (const float distance : {3.5f, 1.1f}) {
      Enemy& enemy = Show(kind, {0, distance});
      EXPECT_GE(LossIn(4), enemy.stat.damage - 0.01f) << kind << " from " << distance;
      enemy.Object().Destroy();
      // Lets anything the enemy had under way run out, so that it is not counted against the next
      // one.
      session.Wait(3);
    }
  }
}

TEST_F(EnemyTest, ABlowMissesThePlayerWhoHasLeftButTheChaseGoesOn) {
  Enemy& enemy = Show("clubber", {0, 1});
  session.Wait(0.3);
  // The swing must have begun before the player leaves, or the test would show nothing about a
  // missed blow.
  ASSERT_EQ(enemy.state, EnemyState::Attack);
  MovePlayer({0, -6});
  EXPECT_EQ(LossIn(1.2), 0);
  EXPECT_EQ(enemy.state, EnemyState::Chasing);
}

TEST_F(EnemyTest, TheBarHidesEightSecondsAfterTheLastHitAndADeathPaysOnce) {
  Enemy& enemy = Show("raider", {0, 5.8f});
  // Hits land at 0 and 7 seconds. At 14 seconds the bar still shows, so the second hit has
  // restarted the eight seconds; 1.1 seconds later they are over.
  for (int hit = 0; hit < 2; ++hit) {
    enemy.TakeDamage({.damage = 1});
    session.Wait(7);
    EXPECT_TRUE(enemy.sliderhp->Object().IsActive());
  }
  session.Wait(1.1);
  EXPECT_FALSE(enemy.sliderhp->Object().IsActive());

  const float exp = SavedPlayer().currentExp;
  // The second blow hits a dead enemy and must not pay experience again.
  for (int hit = 0; hit < 2; ++hit) enemy.TakeDamage({.damage = 1e6f});
  EXPECT_EQ(SavedPlayer().currentExp, exp + enemy.expBase + enemy.expIncrease[0]);
}

TEST_F(EnemyTest, EnemiesGoHomeWhenThePlayerFallsAndComeBackAfterARevival) {
  Enemy& enemy = Show("boxer", {0, 4});
  // With one hit point left, the first blow brings the defeat.
  SavedPlayer().hp = 1;
  session.WaitUntil([&] { return enemy.state == EnemyState::Return; }, "the defeat");
  session.WaitUntil([&] { return enemy.state == EnemyState::Idle; }, "the way home", 5);
  EXPECT_LT(Distance(enemy.Position(), {0, 4}), 0.3f);
  Send(KyrMessageType::OnRevive);
  session.Wait(0.1);
  EXPECT_EQ(enemy.state, EnemyState::Chasing);
}

TEST_F(EnemyTest, TheBossOpensWithItsSkillWhichHurtsFivefoldAndCanBeLeft) {
  auto& boss = static_cast<BullAxeBoss&>(Show("boss", {0, 1.2f}));
  EXPECT_EQ(LossIn(2), 0);
  EXPECT_TRUE(boss.animCircleSkill->Object().IsActive());
  // The charge does no harm for two seconds, then the skill lands for five times the damage within
  // the third. An ordinary blow follows in the next 1.4 seconds.
  EXPECT_NEAR(LossIn(1), 5 * boss.stat.damage, 0.01);
  EXPECT_NEAR(LossIn(1.4), boss.stat.damage, 0.01);

  session.WaitUntil([&] { return boss.IsCharging(); }, "the next charge", 7.5);
  // The player is away at the moment of impact and returns 0.2 seconds later, when the skill must
  // no longer hurt.
  MovePlayer({0, -2});
  const float before = SavedPlayer().hp;
  session.WaitUntil([&] { return !boss.IsCharging(); }, "the impact");
  session.Wait(0.2);
  MovePlayer({0, 0});
  session.Wait(0.5);
  EXPECT_GE(SavedPlayer().hp, before);
}

TEST_F(EnemyTest, ThePlayersDeathClearsTheBosssCharge) {
  auto& boss = static_cast<BullAxeBoss&>(Show("boss", {0, 1.2f}));
  session.Wait(1);
  Player().TakeDamage({.damage = kHealth});
  EXPECT_FALSE(boss.animCircleSkill->Object().IsActive());
  session.Wait(1);
  Send(KyrMessageType::OnRevive);
  // A charge that survived the defeat would cost five times as much here; a single ordinary blow
  // shows that it is gone.
  EXPECT_NEAR(LossIn(1.2), boss.stat.damage, 0.01);
}

TEST_F(EnemyTest, AProjectileHurtsOnlyWhereItLandsAndAlwaysReturnsToThePool) {
  SceneObject& thrower = Scenes::Active().AddChild("thrower", {0, 4});
  const auto launchAt = [&](SceneObject& target) {
    Projectile::Launch(Projectile::Look::Axe, Faction::Enemies, {.damage = 7}, thrower, target);
  };
  // The flight takes between 0.95 and 1.1 seconds. Repeating it shows that a projectile taken from
  // the pool again behaves like a new one.
  for (int turn = 0; turn < 6; ++turn) {
    launchAt(*Player().spawnPos);
    EXPECT_EQ(LossIn(0.95), 0);
    EXPECT_EQ(LossIn(0.15), 7);
    EXPECT_EQ(ProjectilesOut(), 0);
  }

  SceneObject& target = Scenes::Active().AddChild("target", {0, -3});
  launchAt(target);
  // Both ends of the flight disappear while the axe is in the air. It still has to land and go
  // back to the pool, and must not hurt a player who arrives later.
  target.Destroy();
  thrower.Destroy();
  session.Wait(1.2);
  MovePlayer({0, -3.5f});
  EXPECT_LE(LossIn(1), 0);
  EXPECT_EQ(ProjectilesOut(), 0);
}

TEST_F(EnemyTest, BreakablesRollTheirLootOnce) {
  constexpr int kPots = 400;
  MapObject placed;
  placed.properties.values["sprite"] = "Props/pot";
  const double coins = Data().Coin();
  for (int i = 0; i < kPots; ++i) {
    SceneObject& pot = Stage({0, 3}, [&](SceneObject& object) { BuildBreakable(object, placed); });
    // The second blow must not roll again, or the totals would be about twice as high.
    for (int hit = 0; hit < 2; ++hit) pot.Get<Breakable>().TakeDamage({.damage = 1e6f});
  }
  session.Wait(4);
  int blueprints = 0;
  for (const BlueprintData& stack : SavedPlayer().blueprintDatas) blueprints += stack.value;
  // A drop is worth 5 coins, so the division counts drops: 400 * 0.35 = 140 are expected. The
  // standard deviation is about 9.5, which makes 30 a margin of three.
  EXPECT_NEAR((Data().Coin() - coins) / 5, kPots * 0.35, 30);
  // A drop averages one and a half blueprints, so 400 * 0.11 * 1.5 = 66 are expected. They are
  // counted from zero, so the save must start without any.
  EXPECT_NEAR(blueprints, kPots * 0.11 * 1.5, 30);
}

TEST_F(EnemyTest, FireBurnsOnEntryAndEverySecondUntilItsFlamesEnd) {
  Trap& trap = StageTrap("fire");
  MovePlayer(trap.Position());
  EXPECT_EQ(LossIn(2), 0) << "it is not armed yet";
  // The player steps off and two frames pass, so that coming back after the trap is armed counts
  // as a new entry.
  MovePlayer({0, 0});
  session.Step(2);
  trap.Active();
  MovePlayer(trap.Position());
  EXPECT_EQ(LossIn(0.5), 5);
  // The entry has cost 5 already. The next 4.4 seconds hold the burns at 1, 2, 3 and 4 seconds,
  // which makes 20; after that the flames are out.
  EXPECT_EQ(LossIn(4.4), 20);
  EXPECT_LE(LossIn(5), 0);
}

TEST_F(EnemyTest, SpikesHurtOnlyThePlayerWhoLingers) {
  Trap& trap = StageTrap("spike");
  trap.Active();
  MovePlayer(trap.Position());
  EXPECT_EQ(LossIn(0.8), 0);
  MovePlayer({0, 0});
  // Leaving within 0.8 seconds calls off the spikes, and they do not strike later either.
  EXPECT_EQ(LossIn(3), 0);
  MovePlayer(trap.Position());
  EXPECT_EQ(LossIn(2.5), 10);
}

}  // namespace
}  // namespace game
