// The pads and rings drawn on the ground act while the player's feet, as drawn, overlap them, and
// not while ground shows between the two. Before a pad, his legs hide the ground behind his shadow.

#include "combat/breakables/breakables.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_controller.h"
#include "quests/tutorials/line_path.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/land/land_group.h"
#include "world/ship/ship.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// How far the feet are put beyond touching, or short of it.
constexpr float kNearEdge = 0.06f;
/// The pads' corners are drawn rounded by this much, their outline's included.
constexpr float kPadCorner = 0.405f;
/// The directions, from a shape's middle, in which the feet are put beside it.
constexpr int kDirections = 24;

/// An outline as drawn: a box with rounded corners, or an ellipse.
struct Drawn {
  Rect box;
  float corner = 0;
  bool isEllipse = false;
  /// How far the back half of an ellipse rises from the front half.
  float rise = 0;

  /// The point of the outline farthest in `direction`, a unit vector. Along a straight side,
  /// `along` picks between its ends.
  Vec2 Farthest(Vec2 direction, float along = 0.5f) const {
    const Vec2 half = box.Size() / 2.f;
    if (isEllipse) {
      const Vec2 weighted = half * half * direction;
      const Vec2 back{0, direction.y > 0 ? rise : 0};
      return box.Centre() + back + weighted / Length(half * direction);
    }
    const Rect centres = box.Grown(-corner);
    const auto side = [along](float d, float low, float high) {
      return d > 1e-4f ? high : d < -1e-4f ? low : Lerp(low, high, along);
    };
    return Vec2{side(direction.x, centres.min.x, centres.max.x),
                side(direction.y, centres.min.y, centres.max.y)} +
           direction * corner;
  }
};

struct Pad {
  std::string path;
  Drawn outline;
};

Rect InWorld(const SceneObject& object, const Rect& artPixels) {
  return object.World().Apply(
      Rect{artPixels.min / kArtPixelsPerUnit, artPixels.max / kArtPixelsPerUnit});
}

std::vector<Pad> DrawnPads() {
  std::vector<Pad> pads;
  for (SpriteRenderer* sprite : playtest::FindObject("Map")->FindAll<SpriteRenderer>()) {
    const bool isPad = sprite->sprite && sprite->sprite->name.starts_with("Buildings/zone_");
    if (!isPad || !sprite->Object().IsActive() || !sprite->IsEnabled()) continue;
    const Rect box = InWorld(sprite->Object(), sprite->sprite->trimmed);
    pads.push_back({sprite->Object().Path(), {box, kPadCorner}});
  }
  return pads;
}

const SpriteRenderer& GuideRing() {
  return playtest::FindObject("guide_point/ring")->Get<SpriteRenderer>();
}

/// The ring as drawn at rest, between its beats.
Drawn DrawnRing() {
  const SpriteRenderer& ring = GuideRing();
  return {InWorld(*ring.Object().Parent(), ring.sprite->trimmed), 0, true};
}

/// The shadow under the player, from where he stands, and the ground behind it that his legs hide.
Drawn DrawnFeet() {
  const PlayerController& player = PlayerController::Instance();
  const MecanimAnimationController& rig = *player.anim;
  const Rect shadow = *rig.skeleton->RestBoundsOf("shadow");
  const Vec2 facing{rig.Object().Scale().x, 1};
  const Rect box = Rect{shadow.min * facing, shadow.min * facing}.Including(shadow.max * facing);
  return {box, 0, true, std::max(0.f, player.legsHeight - box.Size().y / 2)};
}

/// Where the feet stand when their drawing overlaps `shape`'s by `depth`, or, for a negative
/// `depth`, when ground that wide shows between the two; all round the shape.
std::vector<Vec2> FeetBeside(const Drawn& shape, float depth) {
  const Drawn feet = DrawnFeet();
  std::vector<Vec2> places;
  for (int step = 0; step < kDirections; ++step) {
    const float angle = 2 * kPi * static_cast<float>(step) / kDirections;
    const Vec2 out{std::cos(angle), std::sin(angle)};
    const Vec2 direction =
        Vec2{std::abs(out.x) < 1e-4f ? 0 : out.x, std::abs(out.y) < 1e-4f ? 0 : out.y};
    const bool isSquare = direction.x == 0 || direction.y == 0;
    for (const float along : isSquare ? std::vector{0.f, 0.5f, 1.f} : std::vector{0.5f}) {
      // The feet's middle lies as far beyond the shape's edge as their own edge reaches back.
      const Vec2 touching = shape.Farthest(direction, along) - feet.Farthest(-direction);
      places.push_back(touching - direction * depth);
    }
  }
  return places;
}

/// Where the feet are from a place's middle, for the messages.
std::string Offset(Vec2 feet, Vec2 middle) {
  const Vec2 offset = feet - middle;
  return fmt::format("({:.2f}, {:.2f})", offset.x, offset.y);
}

bool IsWithin(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// The zones for the feet that are switched on in the tree of a building, a land group or the
/// ship, and small enough to be a pad's.
std::vector<Collider*> PadSizedZones(const Vec2 padSize) {
  std::vector<Collider*> zones;
  SceneObject& map = *playtest::FindObject("Map");
  for (TriggerRelay* relay : map.FindAll<TriggerRelay>()) {
    SceneObject& object = relay->Object();
    const bool isOfAPlace = object.FindInParents<Building>() || object.FindInParents<LandGroup>() ||
                            object.FindInParents<Ship>();
    if (!isOfAPlace || !object.IsActive()) continue;
    for (Collider* collider : object.FindAll<Collider>()) {
      const Vec2 size = collider->Bounds().Size();
      if (collider->IsEnabled() && collider->IsTrigger() && &collider->Object() == &object &&
          size.x <= padSize.x + kNearEdge && size.y <= padSize.y + kNearEdge) {
        zones.push_back(collider);
      }
    }
  }
  return zones;
}

class StandingPlacesTest : public GameTest {
 protected:
  static PlayerController& Player() { return PlayerController::Instance(); }

  /// Whether the player's feet, standing at `place`, overlap `zone`.
  static bool FeetTouch(Vec2 place, const Collider& zone) {
    const std::vector<Collider*> touched = Physics::OverlapShape(Player().feet->GetShape(), place);
    return std::ranges::count(touched, &zone) > 0;
  }

  /// Puts the player on the middle of each zone and lets the world see him there.
  void ExpectEachSensesTheFeet(const std::vector<Collider*>& zones) {
    for (Collider* zone : zones) {
      Player().Object().SetPosition(zone->Bounds().Centre());
      session.Wait(0.1);
      EXPECT_TRUE(zone->Object().Get<TriggerRelay>().IsOccupied())
          << zone->Object().Path() << " does not sense the feet";
    }
  }

  /// Every pad has a zone of its own, which acts wherever the feet overlap the pad and nowhere
  /// else. When `isEveryZonePadded`, no zone of a pad's size lies anywhere but under a pad.
  void ExpectPadsAreTheirZones(std::size_t atLeast, bool isEveryZonePadded) {
    const std::vector<Pad> pads = DrawnPads();
    ASSERT_GE(pads.size(), atLeast);
    const std::vector<Collider*> zones = PadSizedZones(pads.front().outline.box.Size());
    for (const Pad& pad : pads) {
      std::vector<Collider*> own;
      for (Collider* zone : zones) {
        if (IsWithin(zone->Bounds(), pad.outline.box.Grown(kNearEdge))) own.push_back(zone);
      }
      ASSERT_FALSE(own.empty()) << pad.path << " acts nowhere";
      const Vec2 middle = pad.outline.box.Centre();
      for (const Collider* zone : own) {
        for (const Vec2 feet : FeetBeside(pad.outline, kNearEdge)) {
          EXPECT_TRUE(FeetTouch(feet, *zone))
              << pad.path << " does not act at " << Offset(feet, middle);
        }
        for (const Vec2 feet : FeetBeside(pad.outline, -kNearEdge)) {
          EXPECT_FALSE(FeetTouch(feet, *zone))
              << zone->Object().Path() << " acts off its pad at " << Offset(feet, middle);
        }
      }
    }
    ExpectEachSensesTheFeet(zones);
    if (!isEveryZonePadded) return;
    for (const Collider* zone : zones) {
      EXPECT_TRUE(std::ranges::any_of(pads,
                                      [zone](const Pad& pad) {
                                        return IsWithin(zone->Bounds(),
                                                        pad.outline.box.Grown(kNearEdge));
                                      }))
          << zone->Object().Path() << " acts where no pad is drawn";
    }
  }

  /// The feet on foot never stand on two pads at once.
  static void ExpectPadsApart() {
    const Drawn drawn = DrawnFeet();
    const Vec2 feet = drawn.box.Size() + Vec2{0, drawn.rise};
    const std::vector<Pad> pads = DrawnPads();
    for (auto first = pads.begin(); first != pads.end(); ++first) {
      for (auto second = std::next(first); second != pads.end(); ++second) {
        const Rect& a = first->outline.box;
        const Rect& b = second->outline.box;
        const Vec2 gap{std::max(a.min.x, b.min.x) - std::min(a.max.x, b.max.x),
                       std::max(a.min.y, b.min.y) - std::min(a.max.y, b.max.y)};
        EXPECT_TRUE(gap.x > feet.x || gap.y > feet.y)
            << first->path << " and " << second->path << " are " << gap.x << " apart";
      }
    }
  }

  void ExpectTheRingActsWhereDrawn() {
    session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 20);
    const Collider& ring = *LinePath::Instance().triggerPoint;
    for (const Vec2 feet : FeetBeside(DrawnRing(), kNearEdge)) {
      EXPECT_TRUE(FeetTouch(feet, ring)) << Offset(feet, ring.Position());
    }
    for (const Vec2 feet : FeetBeside(DrawnRing(), -kNearEdge)) {
      EXPECT_FALSE(FeetTouch(feet, ring)) << Offset(feet, ring.Position());
    }
  }
};

TEST_F(StandingPlacesTest, EverySitePadAndLandPadActsWhereverTheFeetOverlapIt) {
  StartWithEverythingOpen();
  for (Ship* ship : World().ships.All()) ship->SetupTut();
  session.Wait(1);
  ExpectPadsAreTheirZones(20, true);
  ExpectPadsApart();
  Player().StartMount();
  session.Wait(0.1);
  ExpectPadsAreTheirZones(20, true);
}

TEST_F(StandingPlacesTest, EveryPadOfABuildingThatStandsActsWhereverTheFeetOverlapIt) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  session.Wait(3);
  // The fields and the worker houses keep a zone at their door that no longer does anything.
  ExpectPadsAreTheirZones(10, false);
  ExpectPadsApart();
}

TEST_F(StandingPlacesTest, TheFirstRingActsWhereverTheFeetOverlapIt) {
  Start({"quest 1_0"});
  ExpectTheRingActsWhereDrawn();
  // Facing the other way, and riding, the shadow is drawn otherwise.
  Player().ChangePose({1, 0});
  ExpectTheRingActsWhereDrawn();
  Player().StartMount();
  ExpectTheRingActsWhereDrawn();
}

/// A quest whose ring marks a place, and what acts there.
struct MarkedPlace {
  const char* quest;
  /// The collider that acts while the feet overlap it, or, when `isSensingTheBody`, while the
  /// player's body touches it.
  const char* zone;
  bool isSensingTheBody = false;
  /// Land that must be open for the quest to show the way.
  const char* land = "land_rocks";
};

class RingedPlacesTest : public StandingPlacesTest,
                         public testing::WithParamInterface<MarkedPlace> {};

TEST_P(RingedPlacesTest, WhatTheRingMarksActsWhereverTheFeetOverlapTheRing) {
  const MarkedPlace& place = GetParam();
  Start({fmt::format("quest {}", place.quest), fmt::format("land {}", place.land)});
  session.Wait(2);
  if (playtest::FindObject("DailyRewardWindow")) finger.Tap("DailyRewardWindow/close");
  session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 30);
  const Collider& zone = playtest::FindObject(place.zone)->Get<Collider>();
  const float body = Player().Object().Get<Collider>().GetShape().radius;
  const auto acts = [&](Vec2 feet) {
    if (!place.isSensingTheBody) return FeetTouch(feet, zone);
    return std::ranges::count(Physics::OverlapCircle(feet, body), &zone) > 0;
  };
  for (const Vec2 feet : FeetBeside(DrawnRing(), kNearEdge)) {
    EXPECT_TRUE(acts(feet)) << place.zone << " does not act at " << Offset(feet, zone.Position());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hints, RingedPlacesTest,
    testing::Values(MarkedPlace{"q_p_club", "Map/club"},
                    MarkedPlace{"q_b_market", "market/build_zone"},
                    MarkedPlace{"q_si_wood", "worker_1/appear_zone", true},
                    MarkedPlace{"q_e_dungeon", "dungeon_gate/threshold", false, "land_ores"}),
    [](const testing::TestParamInfo<MarkedPlace>& info) { return std::string(info.param.quest); });

/// The gate and the cage are struck, as the ring before them says, with the club.
class StruckPlacesTest : public StandingPlacesTest,
                         public testing::WithParamInterface<const char*> {};

TEST_P(StruckPlacesTest, WhatTheRingMarksIsStruckWhereverTheFeetOverlapTheRing) {
  const std::string obstacle = GetParam();
  Start({fmt::format("quest q_k_{}", obstacle)});
  session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 20);
  auto& target = playtest::FindObject("Map/" + obstacle)->Get<QuestObstacle>();
  target.triggerCollider->SetEnabled(true);
  const float reach = Player().Object().Child("attack_range").Get<Collider>().GetShape().radius;
  for (const Vec2 feet : FeetBeside(DrawnRing(), kNearEdge)) {
    const std::vector<Collider*> touched = Physics::OverlapCircle(feet, reach);
    EXPECT_EQ(std::ranges::count(touched, target.triggerCollider.Get()), 1)
        << Offset(feet, target.Position());
  }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, StruckPlacesTest, testing::Values("gate", "cage"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace game
