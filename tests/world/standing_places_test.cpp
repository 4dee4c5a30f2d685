// The pads drawn on the ground act wherever the player's feet are on them, or just before their
// front edge, where he is drawn standing on them, and nowhere else.

#include <numbers>

#include "combat/breakables/breakables.h"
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

/// How far inside or outside a drawn edge the feet are put.
constexpr float kNearEdge = 0.06f;
/// The pads are drawn with corners rounded by about this much.
constexpr float kPadCorner = 0.4f;

struct Pad {
  std::string path;
  /// As drawn, in the world.
  Rect outline;
};

bool IsPadSprite(const SpriteRenderer& sprite) {
  return sprite.sprite && sprite.sprite->name.starts_with("Buildings/zone_");
}

Rect InWorld(const SceneObject& object, const Rect& artPixels) {
  return object.World().Apply(
      Rect{artPixels.min / kArtPixelsPerUnit, artPixels.max / kArtPixelsPerUnit});
}

std::vector<Pad> DrawnPads() {
  std::vector<Pad> pads;
  for (SpriteRenderer* sprite : playtest::FindObject("Map")->FindAll<SpriteRenderer>()) {
    if (!IsPadSprite(*sprite) || !sprite->Object().IsActive() || !sprite->IsEnabled()) continue;
    pads.push_back({sprite->Object().Path(), InWorld(sprite->Object(), sprite->sprite->trimmed)});
  }
  return pads;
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

/// The triggers for the player that are switched on in the tree of a building, a land group or
/// the ship, and small enough to be a pad's.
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
          size.x <= padSize.x && size.y <= padSize.y) {
        zones.push_back(collider);
      }
    }
  }
  return zones;
}

/// Points just inside the rounded outline, along its sides and round its corners.
std::vector<Vec2> JustInside(const Rect& outline) {
  const Rect inner = outline.Grown(-kNearEdge);
  const Vec2 middle = outline.Centre();
  std::vector<Vec2> points{middle,
                           {inner.min.x, middle.y},
                           {inner.max.x, middle.y},
                           {middle.x, inner.min.y},
                           {middle.x, inner.max.y}};
  const Rect arcs = outline.Grown(-kPadCorner);
  const float reach = (kPadCorner - kNearEdge) / std::numbers::sqrt2_v<float>;
  for (const float x : {-1.f, 1.f}) {
    for (const float y : {-1.f, 1.f}) {
      const Vec2 centre{x < 0 ? arcs.min.x : arcs.max.x, y < 0 ? arcs.min.y : arcs.max.y};
      points.push_back(centre + Vec2{x, y} * reach);
      points.push_back({x < 0 ? inner.min.x : inner.max.x, centre.y});
      points.push_back({centre.x, y < 0 ? inner.min.y : inner.max.y});
    }
  }
  return points;
}

/// Points before the outline's front edge, nearer than the body is wide: there the player is drawn
/// standing on the pad.
std::vector<Vec2> JustBefore(const Rect& outline, float body) {
  const float front = outline.min.y - body + kNearEdge;
  const Vec2 middle = outline.Centre();
  return {{middle.x, front}, {middle.x - outline.Size().x / 4, front}};
}

/// Points just outside the outline, or before its front farther than the body is wide, and the
/// back corners of its box, which its rounding leaves out.
std::vector<Vec2> JustOutside(const Rect& outline, float body) {
  const Rect outer = outline.Grown(kNearEdge);
  const Vec2 middle = outline.Centre();
  std::vector<Vec2> points{{outer.min.x, middle.y},
                           {outer.max.x, middle.y},
                           {middle.x, outer.min.y - body},
                           {middle.x, outer.max.y}};
  const Rect corners = outline.Grown(-kNearEdge);
  for (const Vec2 corner : {corners.max, Vec2{corners.min.x, corners.max.y}}) {
    points.push_back(corner);
  }
  return points;
}

/// Points just inside or, for a positive `margin`, just outside the ring as drawn at rest, between
/// its beats, all round. Its front half reaches `front` farther forwards, down to nothing at its
/// sides.
std::vector<Vec2> RoundRing(const SpriteRenderer& ring, float margin, float front = 0) {
  const Rect outline = InWorld(*ring.Object().Parent(), ring.sprite->trimmed);
  const Vec2 half = outline.Size() / 2.f + Vec2(margin);
  std::vector<Vec2> points;
  for (int degrees = 0; degrees < 360; degrees += 15) {
    const float angle = Radians(static_cast<float>(degrees));
    const float forwards = std::min(0.f, std::sin(angle)) * front;
    points.push_back(outline.Centre() +
                     Vec2{half.x * std::cos(angle), half.y * std::sin(angle) + forwards});
  }
  return points;
}

class StandingPlacesTest : public GameTest {
 protected:
  static float BodyRadius() {
    return PlayerController::Instance().Object().Get<Collider>().GetShape().radius;
  }

  static bool Touches(Vec2 feet, const Collider& zone, float reach = BodyRadius()) {
    const std::vector<Collider*> touched = Physics::OverlapCircle(feet, reach);
    return std::ranges::count(touched, &zone) > 0;
  }

  static const SpriteRenderer& GuideRing() {
    return playtest::FindObject("guide_point/ring")->Get<SpriteRenderer>();
  }

  /// Every pad has a zone of its own, which the feet reach on all of the pad and nowhere off it.
  /// When `isEveryZonePadded`, no zone of a pad's size lies anywhere but under a pad.
  static void ExpectPadsAreTheirZones(std::size_t atLeast, bool isEveryZonePadded) {
    const std::vector<Pad> pads = DrawnPads();
    ASSERT_GE(pads.size(), atLeast);
    const std::vector<Collider*> zones = PadSizedZones(pads.front().outline.Size());
    for (const Pad& pad : pads) {
      std::vector<Collider*> own;
      for (Collider* zone : zones) {
        if (IsWithin(zone->Bounds(), pad.outline.Grown(kNearEdge))) own.push_back(zone);
      }
      ASSERT_FALSE(own.empty()) << pad.path << " acts nowhere";
      for (const Collider* zone : own) {
        std::vector<Vec2> acting = JustInside(pad.outline);
        std::ranges::copy(JustBefore(pad.outline, BodyRadius()), std::back_inserter(acting));
        for (const Vec2 feet : acting) {
          EXPECT_TRUE(Touches(feet, *zone))
              << pad.path << " does not act at " << Offset(feet, pad.outline.Centre());
        }
        for (const Vec2 feet : JustOutside(pad.outline, BodyRadius())) {
          EXPECT_FALSE(Touches(feet, *zone)) << zone->Object().Path() << " acts off its pad at "
                                             << Offset(feet, pad.outline.Centre());
        }
      }
    }
    if (!isEveryZonePadded) return;
    for (const Collider* zone : zones) {
      EXPECT_TRUE(std::ranges::any_of(pads,
                                      [zone](const Pad& pad) {
                                        return IsWithin(zone->Bounds(),
                                                        pad.outline.Grown(kNearEdge));
                                      }))
          << zone->Object().Path() << " acts where no pad is drawn";
    }
  }
};

TEST_F(StandingPlacesTest, EverySitePadAndLandPadIsWhereItActs) {
  StartWithEverythingOpen();
  for (Ship* ship : World().ships.All()) ship->SetupTut();
  session.Wait(1);
  ExpectPadsAreTheirZones(20, true);
}

TEST_F(StandingPlacesTest, EveryPadOfABuildingThatStandsIsWhereItActs) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  session.Wait(3);
  // The fields and the worker houses keep a zone at their door that no longer does anything.
  ExpectPadsAreTheirZones(10, false);
}

TEST_F(StandingPlacesTest, TheFirstRingIsReachedWhereItIsDrawn) {
  Start({"quest 1_0"});
  session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 20);
  const Collider& ring = *LinePath::Instance().triggerPoint;
  for (const Vec2 feet : RoundRing(GuideRing(), -kNearEdge, BodyRadius())) {
    EXPECT_TRUE(Touches(feet, ring)) << Offset(feet, ring.Position());
  }
  for (const Vec2 feet : RoundRing(GuideRing(), kNearEdge, BodyRadius())) {
    EXPECT_FALSE(Touches(feet, ring)) << Offset(feet, ring.Position());
  }
}

TEST_F(StandingPlacesTest, TheGateIsStruckFromAnywhereInItsRing) {
  Start({"quest q_k_gate"});
  session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 20);
  auto& gate = playtest::FindObject("Map/gate")->Get<BreakableGate>();
  gate.triggerCollider->SetEnabled(true);
  const float reach =
      PlayerController::Instance().Object().Child("attack_range").Get<Collider>().GetShape().radius;
  for (const Vec2 feet : RoundRing(GuideRing(), -kNearEdge)) {
    EXPECT_TRUE(Touches(feet, *gate.triggerCollider, reach)) << Offset(feet, gate.Position());
  }
}

}  // namespace
}  // namespace game
