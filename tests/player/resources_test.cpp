/*
 * Plants resources around the player and checks harvesting from the first hit to the regrowth:
 * yields, tool damage, choice of target, reach and obstacles. The fixture offers two ways to do
 * it. `Plant` within reach lets the player work by himself, while `PlantNearby` freezes him, so
 * that the test deals each hit through `OnHarvest`. The reach tests derive their positions from
 * the drawings themselves and pass them to `IsWorkedFrom`, so they follow a change of the art.
 */
#include "core/timing/constant.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "player/player_test.h"
#include "player/resources/mineral_big.h"
#include "scenes/resources/resource_content.h"
#include "scenes/resources/resource_template.h"

namespace game {
namespace {

class ResourceTest : public PlayerTest {
 protected:
  /// A resource that has appeared, `offset` away from the player.
  Mineral& Plant(std::string_view type, Vec2 offset) {
    return PlantAt(type, Player().Position() + offset);
  }

  static Mineral& PlantAt(std::string_view type, Vec2 position) {
    Mineral* mineral = nullptr;
    // The position and the resource are set within the callback of `Instantiate`, which hands the
    // component out through `mineral`. The reference returned stays valid only until the object is
    // destroyed.
    Scenes::Active().Instantiate("planted", [&](SceneObject& object) {
      object.SetPosition(position);
      mineral = &AddResource(object, type);
    });
    mineral->isAppear = true;
    mineral->SetupMineral();
    return *mineral;
  }

  /// Whether the player, put `offset` away from a new resource of `type` at `spot`, works it
  /// from there, rather than after a step up to it.
  bool IsWorkedFrom(const std::string& type, Vec2 spot, Vec2 offset) {
    Mineral& mineral = PlantAt(type, spot);
    Player().Object().SetPosition(spot + offset);
    // Either sign of work counts: health below the maximum, or a regrowth already running because
    // the resource was felled between two looks.
    const bool isWorked = session.TryWaitUntil(
        [&] { return mineral.isCounting || mineral.mineralData->hp < mineral.maxHp; }, 3);
    // Tells a harvest from where he was put from one after walking up, which would also succeed.
    const bool hasStayed = Distance(Player().Position(), spot + offset) < 0.01f;
    // Removed at once, with a frame to settle, so that the next resource planted on the same spot
    // has no rival.
    mineral.Object().Destroy();
    session.Step();
    return isWorked && hasStayed;
  }

  /// The foot of a grown resource as drawn, and the radius of its obstacle.
  struct Base {
    float halfWidth = 0;
    float halfDepth = 0;
    float solid = 0;
  };

  static Base BaseOf(const ResourceDefinition& definition) {
    // The trimmed rectangle is in pixels round the pivot. Its lowest edge is negative for art that
    // reaches below the pivot, so negating it gives the depth of the foot.
    const Rect drawn = Sprites::Get(definition.stages.front()).trimmed;
    return {HalfWidth(drawn) / kArtPixelsPerUnit, -drawn.min.y / kArtPixelsPerUnit,
            definition.solid};
  }

  /// Of a drawing round its pivot, either way it faces.
  static float HalfWidth(const Rect& drawn) { return std::max(-drawn.min.x, drawn.max.x); }

  /// How far into the drawings the body is put.
  static constexpr float kNearEdge = 0.06f;

  static constexpr Vec2 kInReach{1.1f, 0};
  /// Too far to harvest, yet near enough to collect what it drops. He would step up to it by
  /// himself, so `PlantNearby` holds him where he stands.
  static constexpr Vec2 kNearby{2.5f, 0};

  Mineral& PlantNearby(std::string_view type) {
    Player().isFreeze = true;
    return Plant(type, kNearby);
  }
};

// Each kind yields an item of its own, so the count in the bag is not mixed with that of earlier
// cases. The tools are unlocked first, because here the player harvests by himself.
TEST_F(ResourceTest, EachKindYieldsItsGrowthAndRegrowsInItsTime) {
  struct Case {
    const char* type;
    ItemType item;
    TimeSpan regrowth;
    Vec2 offset = kInReach;
  };
  using enum ItemType;
  const Case cases[] = {
      {"tree", Wood, 25},
      {"red_tree", RedWood, 25},
      {"rock", Rock, 30},
      {"iron", Iron, 30},
      {"gold", Gold, 30},
      {"salt", Salt, 30},
      {"wheat", Wheat, 45},
      {"apple", Apple, 45},
      {"tomato", Tomato, 25},
      {"potato", Potato, 30, {0.3f, 0}},
      {"carrot", Carrot, 30, {0.3f, 0}},
  };
  StartAtHome(R"({"playerData": {"pickaxe": {"isUnlock": true}, "scythe": {"isUnlock": true},
                                 "shovel": {"isUnlock": true}}})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Mineral& mineral = Plant(c.type, c.offset);
    session.WaitUntil([&] { return mineral.isCounting; }, "the harvest", 10);
    // Leaves time for the drops to fly to him before the bag is counted.
    session.Wait(2.5);
    EXPECT_EQ(Bag().Count(c.item), mineral.maxValue);
    EXPECT_FALSE(mineral.listObjSprite.front()->IsActive());
    // A resource may have no countdown display, in which case there is nothing to check.
    EXPECT_TRUE(!mineral.canvasCount || mineral.canvasCount->fill->fillAmount > 0);

    // Out of his reach, so that he neither harvests it again as soon as it is back nor stands in
    // its way.
    mineral.Object().SetPosition({-50, -50});
    session.WaitUntil([&] { return !mineral.isCounting; }, "the regrowth");
    // The stamp marks the start of the regrowth. For 25 seconds the margin admits anything from
    // 24.4 to 26.6, which covers the delay until the countdown notices.
    EXPECT_NEAR(Time::Now() - FromStamp(mineral.mineralData->timeReset), c.regrowth + 0.5, 1.1);
    EXPECT_TRUE(mineral.listObjSprite.front()->IsActive());
    EXPECT_TRUE(!mineral.canvasCount || !mineral.canvasCount->Object().IsActive());
  }
  EXPECT_GE(Bag().Count(DryLeaf), 1);
}

TEST_F(ResourceTest, DamageIsBankedUntilItMakesAWholeItem) {
  StartAtHome("tool axe 3");
  Mineral& tree = PlantNearby("tree");
  tree.maxHp = tree.mineralData->hp = 12;
  tree.maxValue = 5;
  // With 12 hp for 5 items, an item takes 2.4 hp. A level 3 axe deals 1.3 a hit: 1.3 gives
  // nothing, 2.6 gives one, 3.9 still one and 5.2 two. The tenth hit fells the tree and completes
  // the five, and the eleventh adds nothing.
  for (const int expected : {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}) {
    tree.OnHarvest(0);
    session.Wait(2);
    EXPECT_EQ(Bag().Count(ItemType::Wood), expected);
  }
}

TEST_F(ResourceTest, AFinalBatchEndsWhenAnEarlierOneLowersItsTarget) {
  StartAtHome("tool axe 90");
  Mineral& tree = PlantNearby("tree");
  tree.maxHp = tree.mineralData->hp = 12;
  tree.maxValue = 12;
  tree.OnHarvest(0);
  SavedPlayer().axe.level = 200;
  // At 0.1 damage a level, the first hit takes 10 of the 12 hp, and the second, at level 200,
  // takes the rest. Six frames later the first batch is still being handed out, so the two
  // overlap.
  session.Step(6);
  tree.OnHarvest(0);
  session.Wait(5);
  EXPECT_FALSE(playtest::FindObject("ItemPropMineral"));
  // 10 and 12 items would make 22 if both batches ran in full, so the total has to stay below
  // that.
  EXPECT_LT(Bag().Count(ItemType::Wood), 22);
}

TEST_F(ResourceTest, AHolePaysCoinsEvenToAFullBag) {
  StartAtHome("tool shovel");
  // Fills whatever room is left, so that any item would be refused while coins still get through.
  Bag().AddItem(ItemType::Rock, Bag().Room());
  const double coins = Data().Coin();
  Mineral& hole = Plant("hole", kInReach);
  session.Wait(8);
  EXPECT_EQ(Data().Coin(), coins + hole.maxValue);
  EXPECT_EQ(Bag().Count(ItemType::Hole), 0);
}

TEST_F(ResourceTest, AHitDealsTheDamageOfTheToolThatTheResourceAsksFor) {
  // Each tool at its own level, the pickaxe still locked.
  StartAtHome(R"({"playerData": {"axe": {"level": 1}, "pickaxe": {"level": 3},
                                 "scythe": {"isUnlock": true, "level": 5},
                                 "shovel": {"isUnlock": true, "level": 4}}})");
  struct Case {
    const char* type;
    float damage;
  };
  const Case cases[] = {{"tree", 1.1f}, {"red_tree", 1.1f}, {"rock", 1.3f},
                        {"iron", 1.3f}, {"gold", 1.3f},     {"salt", 2},
                        {"hole", 2},    {"wheat", 1.5f},    {"apple", 1}};
  // The levels differ so that the damage reveals the tool: 1.1 for the axe at level 1, 1.3 for the
  // pickaxe at level 3, 1.5 for the scythe at level 5. The lock on the pickaxe does not matter,
  // since `OnHarvest` is called directly.
  for (const auto [type, damage] : cases) {
    Mineral& mineral = PlantNearby(type);
    const float hp = mineral.mineralData->hp;
    mineral.OnHarvest(0);
    EXPECT_NEAR(hp - mineral.mineralData->hp, damage, 1e-4) << type;
    mineral.Object().Destroy();
    session.Wait(2);
  }
}

TEST_F(ResourceTest, OfSeveralInReachTheNearestIsWorkedAndNoCropOfAnUnbuiltField) {
  StartAtHome("tool pickaxe");
  Mineral& tomato = Plant("tomato", {0, -0.9f});
  // The tomato is the nearest of the three at 0.9 units, so it would be chosen first if the flag
  // were ignored.
  tomato.isAppear = false;
  Mineral& rock = Plant("rock", {1.5f, 0});
  Mineral& tree = Plant("tree", {-1.1f, 0});
  session.WaitUntil([&] { return tree.mineralData->hp < tree.maxHp; }, "the first hit", 3);
  EXPECT_EQ(rock.mineralData->hp, rock.maxHp);
  // The figure is drawn facing left, so scale 1 looks at the tree on the left and -1 at the rock
  // on the right.
  EXPECT_EQ(Player().animNormal->Object().Scale().x, 1) << "he faces away from the tree";

  session.WaitUntil([&] { return tree.isCounting; }, "the felling", 10);
  session.WaitUntil([&] { return rock.mineralData->hp < rock.maxHp; }, "the rock's turn", 4);
  EXPECT_EQ(Player().animNormal->Object().Scale().x, -1) << "he faces away from the rock";
  EXPECT_EQ(tomato.mineralData->hp, tomato.maxHp);
}

TEST_F(ResourceTest, EveryKindIsWorkedWhereTheBodyAsDrawnTouchesItsBase) {
  StartAtHome(R"({"playerData": {"pickaxe": {"isUnlock": true}, "scythe": {"isUnlock": true},
                                 "shovel": {"isUnlock": true}}})");
  const Vec2 spot = Player().Position();
  // The radius of his own collider, which decides how close the obstacle lets him come from before
  // or behind.
  const float body = Player().Object().Get<Collider>().GetShape().radius;
  for (const bool isRiding : {false, true}) {
    if (isRiding) Player().StartMount();
    // On foot his drawn feet touch it; riding, his mount reaches past them with head and tail.
    const Skeleton& mount = Player().animMount->Object().Get<Skeleton>();
    // The mount's bounds are already in world units, while those of the shadow sprite are in
    // pixels and need dividing.
    const float side = isRiding
                           ? HalfWidth(mount.RestBounds())
                           : HalfWidth(Sprites::Get("People/shadow").trimmed) / kArtPixelsPerUnit;
    for (const auto& [type, definition] : Content<ResourceContent>().types) {
      // The larger of two distances wins. One puts his body 0.06 into the drawn foot, the other
      // keeps it 0.06 clear of the obstacle. With a foot of 0.3, a body of 0.2 and an obstacle of
      // 0.4, these are 0.44 and 0.66, so he is put at 0.66; nearer, the obstacle would push him
      // and he would not count as having stayed.
      const Base base = BaseOf(definition);
      // Before and behind it, the obstacle of what stands keeps his body off its foot.
      const float depth =
          std::max(base.halfDepth + body - kNearEdge, base.solid + body + kNearEdge);
      for (const Vec2 offset :
           {Vec2(base.halfWidth + side - kNearEdge, 0), Vec2(-base.halfWidth - side + kNearEdge, 0),
            Vec2(0, depth), Vec2(0, -depth)}) {
        EXPECT_TRUE(IsWorkedFrom(type, spot, offset)) << type << (isRiding ? " riding" : " on foot")
                                                      << " at " << offset.x << ", " << offset.y;
      }
    }
  }
  // Had the ride run out during the loop, the later cases would have been tried on foot without
  // notice.
  EXPECT_TRUE(Player().isMount);
}

TEST_F(ResourceTest, ARockOrFieldIsWorkedWhileTheHeroAsDrawnCoversItsDrawing) {
  StartAtHome(R"({"playerData": {"pickaxe": {"isUnlock": true}, "scythe": {"isUnlock": true}}})");
  const Vec2 spot = Player().Position();
  // His head, or the rider's, just over the front of its drawing, his feet well below it.
  constexpr float kOverlap = 0.2f;
  for (const bool isRiding : {false, true}) {
    if (isRiding) Player().StartMount();
    // The figure needs a frame to take its new shape before its height is measured.
    session.Step();
    const float head = Player().figure->Bounds().max.y - Player().Position().y;
    for (const char* type : {"rock", "wheat"}) {
      const ResourceDefinition& definition = Content<ResourceContent>().types.at(type);
      const std::vector<Vec2>& drawn = Sprites::Get(definition.stages.front()).outline;
      const float front = std::ranges::min(drawn, {}, &Vec2::y).y / kArtPixelsPerUnit;
      // With the front edge at -0.5 and a head 1.5 above his feet, he stands at -1.8. His head
      // then ends at -0.3, which is 0.2 inside the drawing.
      EXPECT_TRUE(IsWorkedFrom(type, spot, {0, front - head + kOverlap}))
          << type << (isRiding ? " riding" : " on foot");
    }
  }
}

TEST_F(ResourceTest, ATreeIsWorkedFromBehindWhileItsDrawingCoversTheFeet) {
  StartAtHome();
  const Vec2 spot = Player().Position();
  // Half the height of the shadow, as he stands at its middle. Adding it to the top of the tree
  // puts the feet wholly clear of the drawing, so that position must fail.
  const float feet = Sprites::Get("People/shadow").trimmed.Size().y / 2 / kArtPixelsPerUnit;
  for (const char* type : {"tree", "red_tree"}) {
    const ResourceDefinition& definition = Content<ResourceContent>().types.at(type);
    const float top = Sprites::Get(definition.stages.front()).trimmed.max.y / kArtPixelsPerUnit;
    EXPECT_TRUE(IsWorkedFrom(type, spot, {0, top - kNearEdge})) << type;
    EXPECT_FALSE(IsWorkedFrom(type, spot, {0, top + feet + kNearEdge})) << type;
  }
}

TEST_F(ResourceTest, HarvestingGoesOnWhenARideBeginsOrEnds) {
  StartAtHome();
  Mineral& tree = Plant("tree", kInReach);
  session.Wait(1);
  Player().StartMount();
  session.Wait(1);
  Player().EndMount();
  // Both switches come in the middle of the work, and the tree must still fall within three more
  // seconds.
  EXPECT_TRUE(session.TryWaitUntil([&] { return tree.isCounting; }, 3));
}

TEST_F(ResourceTest, AStumpWaitsForThePlayerToStepOffBeforeItRegrows) {
  StartAtHome();
  // The cast is unchecked and relies on "tree" being built as a `MineralBig`.
  auto& tree = static_cast<MineralBig&>(Plant("tree", kInReach));
  session.WaitUntil([&] { return tree.isCounting; }, "the felling", 10);
  Player().Object().SetPosition(tree.Position() + Vec2(0.2f, 0.1f));
  // Longer than the 25 seconds in which a tree regrows, so only his standing there holds it back.
  // The obstacle stays off meanwhile, or it would close round him.
  session.Wait(30);
  EXPECT_FALSE(tree.IsStanding());
  EXPECT_FALSE(tree.obstacle->IsActive());

  // Thirty frames are half a second, about 2.5 units at walking speed, which takes him well beyond
  // the 1.5 checked below.
  for (int i = 0; i < 30; ++i) finger.Steer({1, 0});
  finger.Lift();
  EXPECT_GT(Distance(Player().Position(), tree.Position()), 1.5f);
  EXPECT_TRUE(session.TryWaitUntil([&] { return tree.IsStanding(); }, 1));
  EXPECT_TRUE(tree.obstacle->IsActive());
}

}  // namespace
}  // namespace game
