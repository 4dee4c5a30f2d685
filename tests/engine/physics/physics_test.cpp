/*
 * Checks how bodies move against solids and each other, how trigger zones report contacts, and
 * what queries find. The fixture's helpers spawn a solid, a round character or a zone. Zones write
 * each enter and exit to a shared log as + or - and the other collider's tag, so a test can
 * compare the whole sequence of contacts at once. Movement and contacts advance only when a test
 * runs frames or steps the app.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_relay.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr float kRadius = 0.3f;

class PhysicsTest : public EngineTest {
 protected:
  SceneObject& Solid(const Shape& shape, std::string tag = "") {
    return Spawn([&](SceneObject& object) {
      object.tag = tag;
      object.Add<Collider>(shape);
    });
  }

  // The tag Player is what a zone made for "Player" listens to. Tag, position and collider are all
  // set within the spawning callback, so the character is complete when Spawn returns.
  RigidBody& Character(Vec2 position) {
    const auto build = [&](SceneObject& object) {
      object.tag = "Player";
      object.SetPosition(position);
      object.Add<Collider>(Shape::Circle(kRadius));
      object.Add<RigidBody>();
    };
    return Spawn(build).Get<RigidBody>();
  }

  // The box reaches from -1 to 1 on both axes around the origin. A test may add listeners of its
  // own to the relay that is returned, besides the two that keep the log.
  TriggerRelay& Zone(std::string tag) {
    const auto build = [&](SceneObject& object) { AddTrigger(object, Shape::Box({2, 2}), tag); };
    TriggerRelay& relay = Spawn(build).Get<TriggerRelay>();
    relay.onEnter.AddListener(relay, [this](Collider& other) { log.push_back("+" + other.Tag()); });
    relay.onExit.AddListener(relay, [this](Collider& other) { log.push_back("-" + other.Tag()); });
    return relay;
  }

  std::vector<std::string> log;
};

TEST_F(PhysicsTest, ABodyDoesNotTunnelThroughALineFromEitherSide) {
  Solid(Shape::Chain({{0, -5}, {0, 5}}));
  for (const float side : {-1.f, 1.f}) {
    RigidBody& body = Character({side * 2, 0});
    body.velocity = {side * -8, 0};
    // At speed 8 a step of 0.1 seconds covers 0.8, more than the body's width of 0.6. Checked only
    // where steps end, it would go from 2 to 1.2, 0.4 and -0.4 without ever touching the line.
    for (int i = 0; i < 20; ++i) app->Step(0.1);
    EXPECT_NEAR(body.Position().x, side * kRadius, 0.01);
    // Removed so that only the line, and not this body, can stop the one from the other side.
    body.Object().Destroy();
  }
}

TEST_F(PhysicsTest, ABodySlidesAlongSeamsAtFullSpeed) {
  // The boxes have their tops at height 0 and end at 5.5, where the line goes on at the same
  // height. The joints between boxes and the corners of the line are the seams that might catch
  // the body.
  for (float x = 0; x < 6; ++x) Solid(Shape::Box({1, 1}, {x, -0.5f}));
  Solid(Shape::Chain({{5.5f, 0}, {7, 0}, {8, 0}, {9, 0}, {12, 0}}));
  RigidBody& body = Character({0, kRadius});
  for (int i = 0; i < 100; ++i) {
    // Each move also presses down into the floor. That part must be lost and the other kept whole:
    // 100 moves of 0.1 lead to 10.
    body.MovePosition(body.Position() + Vec2(0.1f, -0.1f));
    RunFrames();
  }
  EXPECT_NEAR(body.Position().x, 10, 0.05);
  EXPECT_NEAR(body.Position().y, kRadius, 0.01);
}

TEST_F(PhysicsTest, ABodyIsNotSqueezedThroughAGapButMayBeTeleported) {
  // The gap between the two is narrower than the body: it may go round them, never between.
  constexpr float kBesideTheGap = 1.5f;
  // Two circles of radius 1 whose centres are 2.5 apart leave a gap of 0.5, while the body is 0.6
  // wide.
  Solid(Shape::Circle(1, {0, 1.25f}));
  Solid(Shape::Circle(1, {0, -1.25f}));
  RigidBody& body = Character({-3, 0.1f});
  body.velocity = {8, 0};
  for (int i = 0; i < 30; ++i) {
    const Vec2 before = body.Position();
    app->Step(0.1);
    const Vec2 after = body.Position();
    // Only a step that passes x = 0 from left to right counts. The height there is found on the
    // straight line between its ends: from x = -0.2 to 0.6 it lies a quarter of the way along.
    // Round the outside the body's centre passes at about 2.55, in the gap near 0, so 1.5 tells
    // the two apart even if that line cuts the curve.
    if (before.x >= 0 || after.x < 0) continue;
    const float crossing = Lerp(before.y, after.y, -before.x / (after.x - before.x));
    EXPECT_GT(std::abs(crossing), kBesideTheGap) << "squeezed through at " << crossing;
  }

  body.velocity = {0, 0};
  body.MovePosition({-2, 0});
  // Placing the object directly overrides the move asked for just before, and the circles in
  // between do not matter.
  body.Object().SetPosition({5, 0});
  RunFrames();
  EXPECT_EQ(body.Position(), Vec2(5, 0));
}

TEST_F(PhysicsTest, CharactersBlockButDoNotPush) {
  RigidBody& standing = Character({0, 0});
  RigidBody& walking = Character({-2, 0});
  walking.velocity = {2, 0};
  float nearest = 2;
  for (int i = 0; i < 120; ++i) {
    RunFrames();
    nearest = std::min(nearest, Distance(walking.Position(), standing.Position()));
  }
  // The two come to touch, at twice the radius, but no nearer. The walker then gets round, as its
  // position beyond the other shows.
  EXPECT_NEAR(nearest, 2 * kRadius, 0.01);
  EXPECT_GT(walking.Position().x, 0.5f);

  walking.isBlockedByCharacters = false;
  walking.Object().SetPosition({-2, 0});
  // Speed 2 for 1.5 seconds leads from -2 to 1, straight through the one standing at the origin. A
  // y of exactly 0 shows that it was not turned aside.
  RunSeconds(1.5);
  EXPECT_NEAR(walking.Position().x, 1, 0.01);
  EXPECT_EQ(walking.Position().y, 0);
  EXPECT_EQ(standing.Position(), Vec2(0, 0));
}

// Runs one body at several arrangements of solids, each built and removed within its own turn of
// the loop. What is compared is whether the body ends beyond x = 1, how much speed it kept if so,
// and that it never ends inside a solid.
TEST_F(PhysicsTest, ABodyGlidesRoundWhatItMeetsHeadOnButNotAlongALongLine) {
  struct Case {
    const char* name;
    std::vector<Shape> shapes;
    bool getsPast;
    /// Where it is not held, it keeps at least this share of its speed.
    float slowest = 0.49f;
  };
  const Case cases[] = {
      {"a box", {Shape::Box({2, 1})}, true},
      {"a circle", {Shape::Circle(0.5f)}, true},
      {"a line", {Shape::Chain({{0, -5}, {0, 5}})}, false},
      // The post at the end of a rail, a little to the side: it steps round it, slowing as it
      // turns round the end.
      {"the end of a line", {Shape::Chain({{0, -5}, {0, 0.3f}})}, true, 0.3f},
      // The side that the body leans to is shut by a shore, so it takes the other.
      {"a rock by a shore", {Shape::Circle(0.5f), Shape::Chain({{-5, -0.9f}, {5, -0.9f}})}, true},
      {"a nook of three rocks",
       {Shape::Circle(0.5f, {0, 0}), Shape::Circle(0.5f, {-0.4f, 1.1f}),
        Shape::Circle(0.5f, {-0.4f, -1.1f})},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SceneObject*> solids;
    for (const Shape& shape : c.shapes) solids.push_back(&Solid(shape));
    // Starts slightly below the middle, so that there is a side it leans to.
    RigidBody& body = Character({-3, -0.05f});
    Vec2 last = body.Position();
    float slowest = 1;
    for (int i = 0; i < 240; ++i) {
      // 240 moves of 1/30 add up to 8, which with nothing in the way would end at 5, well past the
      // mark at 1.
      body.MovePosition(body.Position() + Vec2(1.f / 30, 0));
      RunFrames();
      slowest = std::min(slowest, Distance(std::exchange(last, body.Position()), last) * 30);
    }
    EXPECT_EQ(body.Position().x > 1, c.getsPast);
    // A body that is held comes to rest, so its lowest speed says nothing.
    if (c.getsPast) EXPECT_GE(slowest, c.slowest);
    // The slightly smaller radius lets the body touch a solid without counting as blocked.
    EXPECT_FALSE(Physics::IsBlocked(body.Position(), kRadius - 0.01f));
    body.Object().Destroy();
    for (SceneObject* solid : solids) solid->Destroy();
    RunFrames();
  }
}

TEST_F(PhysicsTest, AZoneReportsItsTagOnceForEachPassage) {
  // Lies inside the zone with another tag, so it must not appear in the log, and high enough to
  // leave the character's way free.
  Solid(Shape::Circle(0.1f, {0, 0.8f}), "Enemy");
  TriggerRelay& zone = Zone("Player");
  int stays = 0;
  zone.onStay.AddListener(zone, [&](Collider&) { ++stays; });
  Character({-2, 0}).velocity = {6, 0};
  RunSeconds(1);
  EXPECT_THAT(log, ElementsAre("+Player", "-Player"));
  // The character touches the zone from -1.3 to 1.3, which at speed 6 takes about 0.43 seconds.
  EXPECT_NEAR(stays, 25, 1);
}

/// Keeps what its object's colliders hear of.
struct Ears : Component {
  explicit Ears(std::vector<std::string>& heard) : heard(heard) {}
  void OnTriggerEnter(Collider& other) override { heard.push_back(other.Tag()); }
  std::vector<std::string>& heard;
};

TEST_F(PhysicsTest, AColliderThatSensesNothingIsHeardOnlyByTheZonesOfItsTag) {
  std::vector<std::string> heard;
  SceneObject& feet = Character({-2, 0}).Object().AddChild("feet");
  feet.tag = "Feet";
  feet.Add<Collider>(Shape::Ellipse(Rect{{-0.5f, -0.2f}, {0.5f, 0.2f}}), ColliderKind::Trigger)
      .SenseNothing();
  feet.Add<Ears>(heard);
  Zone("Feet");
  Solid(Shape::Circle(0.1f, {0, 2.6f}), "Enemy");
  RunFrames();
  EXPECT_THAT(log, ElementsAre());
  // The feet reach 0.5 ahead, to -0.95, and so just into the zone, while the body itself ends at
  // -1.15.
  feet.Parent()->SetPosition({-1.45f, 0});
  RunFrames();
  EXPECT_THAT(log, ElementsAre("+Feet"));
  // Only the zone's contact reaches the feet: not the body they belong to, nor the enemy's.
  feet.Parent()->SetPosition({0, 2.5f});
  RunFrames();
  EXPECT_THAT(log, ElementsAre("+Feet", "-Feet"));
  EXPECT_THAT(heard, ElementsAre(""));
}

TEST_F(PhysicsTest, SwitchingEitherSideBeginsAndEndsAContactThatStandsStill) {
  SceneObject& crate = Solid(Shape::Box({1, 1}), "Enemy");
  TriggerRelay& zone = Zone("Enemy");
  // Each entry ends and restores the contact by other means, without anything moving. A scale of 0
  // leaves the crate no area to touch with.
  const std::function<void(bool)> switches[] = {
      [&](bool isOn) { crate.SetActive(isOn); },
      [&](bool isOn) { crate.Get<Collider>().SetEnabled(isOn); },
      [&](bool isOn) { crate.SetScale(isOn ? 1 : 0); },
      [&](bool isOn) { zone.Object().SetActive(isOn); },
      [&](bool isOn) { zone.SetEnabled(isOn); },
  };
  // The first contact begins here, so that clearing the log drops its enter and each switch starts
  // from a standing contact.
  RunFrames();
  for (const auto& flip : switches) {
    log.clear();
    for (const bool isOn : {false, true}) {
      flip(isOn);
      RunFrames(2);
    }
    EXPECT_THAT(log, ElementsAre("-Enemy", "+Enemy"));
  }
  crate.Destroy();
  RunFrames();
  EXPECT_EQ(log.back(), "-Enemy");
}

TEST_F(PhysicsTest, AListenerMayRemoveEitherSideInTheMiddleOfAContact) {
  Character({0, 0});
  TriggerRelay& first = Zone("Player");
  TriggerRelay& second = Zone("Player");
  for (TriggerRelay* zone : {&first, &second}) {
    // Both zones hold the character at once. Whichever hears of it first removes the character and
    // itself during the call, so the log must show a single enter with its matching exit and
    // nothing from the other zone.
    zone->onEnter.AddListener(*zone, [zone](Collider& other) {
      other.Object().SetActive(false);
      other.Object().Destroy();
      zone->Object().Destroy();
    });
  }
  RunFrames(3);
  EXPECT_THAT(log, ElementsAre("+Player", "-Player"));
}

TEST_F(PhysicsTest, AHullCoversTheGapsBetweenItsPointsAndNothingBeyond) {
  // The points (0.5, 0.2) and (2.5, 0.5) lie inside the hull, which is the plain box from (0, 0)
  // to (3, 1). Were the first one taken for a corner, the pick at (0.5, 0.1) below it would miss.
  Solid(Shape::Hull({{0, 0}, {1, 0}, {0.5f, 0.2f}, {3, 0}, {3, 1}, {0, 1}, {2.5f, 0.5f}}), "A");
  EXPECT_TRUE(Physics::Pick({2, 0.5f}, "A"));
  EXPECT_TRUE(Physics::Pick({0.5f, 0.1f}, "A"));
  EXPECT_FALSE(Physics::Pick({3.2f, 0.5f}, "A"));
  EXPECT_FALSE(Physics::Pick({1.5f, -0.1f}, "A"));
}

TEST_F(PhysicsTest, QueriesSeeConcaveAndMirroredShapesWhereTheyStandNow) {
  SceneObject& hook = Solid(Shape::Polygon({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}}), "A");
  EXPECT_TRUE(Physics::Pick({0.5f, 2.5f}, "A"));
  EXPECT_FALSE(Physics::Pick({0.5f, 2.5f}, "B"));
  // This point is within the bounds of the L but in its open corner.
  EXPECT_FALSE(Physics::Pick({1.5f, 1.5f}));
  EXPECT_EQ(Physics::OverlapBox({{0, 0}, {3, 3}}).size(), 1u);

  hook.SetScale({-1, 1});
  EXPECT_EQ(hook.Get<Collider>().Bounds().min, Vec2(-3, 0));
  // Mirrored, the upright arm covers x from -1 to 0 up to height 3, so the level line at 2 crosses
  // it. The other line rises at x = -2, above the low arm, which is only 1 high.
  EXPECT_TRUE(Physics::IsLineBlocked({-2, 2}, {2, 2}));
  EXPECT_FALSE(Physics::IsLineBlocked({-2, 2}, {-2, 4}));

  SceneObject& front = Solid(Shape::Circle(2), "A");
  front.SetPosition({0, -1});
  // Both shapes cover this point; the one whose object stands lower, at y = -1, is picked.
  EXPECT_EQ(&Physics::Pick({-0.5f, 0.5f})->Object(), &front);
}

}  // namespace
}  // namespace engine
