// The pads and rings drawn on the ground, and the reward chests, act while any of the player's
// figure, as drawn, covers them, and not while ground shows between the two; a resource is worked
// while his figure, with what he holds, covers it. What is drawn is the truth: the pad and the hero
// are each drawn alone, as a player at 540×960 sees them, and their pixels compared.

#include <array>
#include <map>
#include <optional>
#include <set>

#include "ads/stations/ads_cart.h"
#include "ads/stations/offer_stations.h"
#include "combat/breakables/breakables.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "home/offers/offer_panels.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "player/resources/mineral_big.h"
#include "quests/chest/chest.h"
#include "quests/quest_controller.h"
#include "quests/tutorials/line_path.h"
#include "scenes/resources/resource_template.h"
#include "support/drawn_hero.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/fields/building_resource.h"
#include "world/land/land_group.h"
#include "world/ship/ship.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// How many pixels the boundary may be off, either way: the faint edge of a shadow, filtered.
constexpr int kTolerance = 3;
/// The directions, from a shape's middle, from which the hero comes up to it.
constexpr int kDirections = 24;
/// Where, across a straight side, he also comes up to it from straight ahead.
const std::vector kAcrossSide{-0.4f, 0.4f};
/// Far enough that no figure reaches any pad from there.
constexpr float kFarAway = 8;
/// Farther than the hero can reach into a pad, for the zones of pads' size.
constexpr Vec2 kPadSize{2.4f, 1.6f};
/// How far a pad's zone may reach past its drawing's box.
constexpr float kZoneSlack = 0.06f;
/// How far apart the places are at which the hero is put down round a pad: two art pixels.
constexpr float kActingStep = 0.04f;

bool IsWithin(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// A pad or ring drawn on the ground, and what acts while the hero stands on it.
struct Place {
  std::string name;
  Picture picture;
  /// Its drawing's middle, and how far its straight sides reach from there.
  Vec2 middle{0, 0};
  Vec2 half{0, 0};
  /// Whether the hero standing at a place makes it act.
  std::function<bool(Vec2)> acts;
  /// What senses him there in the contact step, when that is a trigger relay.
  TriggerRelay* relay = nullptr;
};

/// The place drawn over `drawn`, pictured as `keep` keeps it from its middle.
Place DrawnIn(std::string name, const Rect& drawn, const Keep& keep) {
  Place place;
  place.name = std::move(name);
  place.middle = drawn.Centre();
  place.half = drawn.Size() / 2.f;
  place.picture = Picture::Drawn(place.middle, keep);
  return place;
}

/// The places where the hero comes up to `place` from all round, and along its sides: where his
/// drawing just covers its drawing, and where ground just shows between the two, or `slack` pixels
/// more of it.
struct Approach {
  std::string from;
  Vec2 direction{0, 0};
  Vec2 covering{0, 0};
  Vec2 clear{0, 0};
};

std::vector<Approach> ApproachesTo(const Place& place, const Picture& hero, int slack = 0) {
  const float pixel = 1 / hero.PixelsPerUnit();
  std::vector<Approach> approaches;
  for (int step = 0; step < kDirections; ++step) {
    const Vec2 out = Heading(step, kDirections);
    std::vector<Vec2> starts{place.middle};
    const bool isStraight = step % (kDirections / 4) == 0;
    const Vec2 side{-out.y, out.x};
    for (const float across : isStraight ? kAcrossSide : std::vector<float>{}) {
      starts.push_back(place.middle + side * Length(side * place.half) * across);
    }
    for (const Vec2 start : starts) {
      float distance = kFarAway;
      while (distance > 0 && !hero.BoxesOverlap(start + out * distance, place.picture)) {
        distance -= pixel;
      }
      while (distance > 0 && !hero.Overlaps(start + out * distance, place.picture, true)) {
        distance -= pixel;
      }
      if (distance <= 0) continue;
      approaches.push_back({fmt::format("({:.2f}, {:.2f}) from {:.2f}", out.x, out.y, distance),
                            out, start + out * (distance - kTolerance * pixel),
                            start + out * (distance + (kTolerance + 1 + slack) * pixel)});
    }
  }
  return approaches;
}

std::vector<const SpriteRenderer*> DrawnPads() {
  std::vector<const SpriteRenderer*> pads;
  for (SpriteRenderer* sprite : playtest::FindObject("Map")->FindAll<SpriteRenderer>()) {
    const bool isPad = sprite->sprite && sprite->sprite->name.starts_with("Buildings/zone_");
    if (isPad && sprite->Object().IsActive() && sprite->IsEnabled()) pads.push_back(sprite);
  }
  return pads;
}

Rect InWorld(const SceneObject& object, const Rect& artPixels) {
  return object.World().Apply(
      Rect{artPixels.min / kArtPixelsPerUnit, artPixels.max / kArtPixelsPerUnit});
}

Rect DrawnBox(const SpriteRenderer& pad) { return InWorld(pad.Object(), pad.sprite->trimmed); }

/// The zones for the figure that are switched on in the tree of a building, a land group or the
/// ship, and small enough to be a pad's.
std::vector<Collider*> PadSizedZones() {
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
          size.x <= kPadSize.x && size.y <= kPadSize.y) {
        zones.push_back(collider);
      }
    }
  }
  return zones;
}

/// The nearest place to `from`, in steps of whole units, with nothing solid within `radius`, and
/// far enough off that no figure at `from` reaches it.
std::optional<Vec2> OpenGroundNear(Vec2 from, float radius) {
  constexpr int kFarthest = 12;
  std::optional<Vec2> nearest;
  for (int x = -kFarthest; x <= kFarthest; ++x) {
    for (int y = -kFarthest; y <= kFarthest; ++y) {
      const Vec2 place = from + Vec2(x, y);
      const float distance = Distance(place, from);
      const bool isNearer = !nearest || distance < Distance(*nearest, from);
      if (isNearer && distance >= kFarAway / 2 && !Physics::IsBlocked(place, radius)) {
        nearest = place;
      }
    }
  }
  return nearest;
}

class StandingPlacesTest : public PictureTest {
 protected:
  /// Whether the player's figure, standing at `place`, overlaps `zone`, as the contact step finds.
  static bool FigureTouches(Vec2 place, const Collider& zone) {
    const std::vector<Collider*> touched =
        Physics::OverlapShape(Player().figure->GetShape(), place);
    return std::ranges::count(touched, &zone) > 0;
  }

  /// On foot or riding, and which way he faces.
  static std::string HowHeIsDrawn() {
    return fmt::format("{}, facing {}", Player().isMount ? "riding" : "on foot",
                       Player().anim->Object().Scale().x < 0 ? "right" : "left");
  }

  /// Each pad drawn on the ground, with what acts while the figure stands on it.
  static std::vector<Place> Pads() {
    const std::vector<Collider*> zones = PadSizedZones();
    std::vector<Place> places;
    for (const SpriteRenderer* pad : DrawnPads()) {
      const Rect box = DrawnBox(*pad);
      std::vector<Collider*> own;
      for (Collider* zone : zones) {
        if (IsWithin(zone->Bounds(), box.Grown(kZoneSlack))) own.push_back(zone);
      }
      Place& place = places.emplace_back(DrawnIn(pad->Object().Path(), box, Under(pad->Object())));
      place.acts = [own](Vec2 at) {
        return std::ranges::any_of(own,
                                   [at](const Collider* zone) { return FigureTouches(at, *zone); });
      };
      if (!own.empty()) place.relay = own.front()->Object().Find<TriggerRelay>();
    }
    return places;
  }

  /// The guide's ring, drawn at rest between its beats, and what acts while the hero is on it.
  static Place Ring(std::function<bool(Vec2)> acts) {
    SceneObject& ring = *playtest::FindObject("guide_point/ring");
    const Vec2 scale = ring.Scale();
    ring.SetScale({1, 1});
    Place place;
    place.name = "the ring";
    place.middle = ring.Parent()->Position();
    const SpriteRenderer& sprite = ring.Get<SpriteRenderer>();
    place.half = InWorld(*ring.Parent(), sprite.sprite->trimmed).Size() / 2.f;
    place.picture = Picture::Drawn(place.middle, Only(sprite));
    ring.SetScale(scale);
    place.acts = std::move(acts);
    return place;
  }

  /// Where the hero's drawing just covers the place's, it acts; where ground just shows between
  /// the two, or `slack` pixels more of it, it does not.
  void ExpectActsWhereTheFigureCovers(const Place& place, int slack = 0) {
    ASSERT_FALSE(place.picture.IsEmpty()) << place.name << " draws nothing";
    const Picture& hero = Hero();
    const std::string how = HowHeIsDrawn();
    const std::vector<Approach> approaches = ApproachesTo(place, hero, slack);
    EXPECT_GE(approaches.size(), kDirections) << place.name;
    for (const Approach& approach : approaches) {
      EXPECT_TRUE(place.acts(approach.covering))
          << place.name << " does not act under the hero, " << how << ", from " << approach.from;
      EXPECT_FALSE(place.acts(approach.clear))
          << place.name << " acts off the hero, " << how << ", from " << approach.from;
    }
  }

  /// Every way the hero is drawn: facing left and right, on foot and, unless `isOnFootOnly`,
  /// riding.
  void ForEachFigure(const std::function<void()>& check, bool isOnFootOnly = false) {
    for (const bool isRiding : {false, true}) {
      if (isRiding && isOnFootOnly) break;
      if (isRiding) Player().StartMount();
      for (const float facing : {-1.f, 1.f}) {
        Player().ChangePose({facing, 0});
        session.Step();
        check();
      }
    }
    Player().EndMount();
    session.Step();
  }

  /// Every pad acts wherever the figure covers it, and only there. Then the hero stands on the
  /// front edge of each, just covering it, and the world sees him there.
  void ExpectPadsAreTheirZones(std::size_t atLeast) {
    const std::vector<Place> pads = Pads();
    ASSERT_GE(pads.size(), atLeast);
    ForEachFigure([&] {
      for (const Place& pad : pads) ExpectActsWhereTheFigureCovers(pad);
    });
    const Picture& hero = Hero();
    for (const Place& pad : pads) {
      ASSERT_NE(pad.relay, nullptr) << pad.name << " acts nowhere";
      const std::vector<Approach> approaches = ApproachesTo(pad, hero);
      const auto below = std::ranges::find_if(
          approaches, [](const Approach& approach) { return approach.direction.y < -0.999f; });
      ASSERT_NE(below, approaches.end()) << pad.name;
      Player().Object().SetPosition(below->covering);
      session.Step(3);
      EXPECT_TRUE(pad.relay->IsOccupied()) << pad.name << " does not sense the hero before it";
      Player().Object().SetPosition(pad.middle - Vec2{0, kFarAway});
      session.Step(3);
    }
  }

  /// The figure on foot never covers two pads at once. A rider is wider: the factories leave him
  /// with the second pad that he steps on.
  void ExpectPadsApart() {
    const std::vector<Place> pads = Pads();
    ForEachFigure(
        [&] {
          const Picture& hero = Hero();
          for (auto first = pads.begin(); first != pads.end(); ++first) {
            for (auto second = std::next(first); second != pads.end(); ++second) {
              if (Distance(first->middle, second->middle) > kFarAway) continue;
              for (const Approach& approach : ApproachesTo(*first, hero)) {
                EXPECT_FALSE(hero.Overlaps(approach.covering, second->picture))
                    << "the hero covers " << first->name << " and " << second->name << " at once";
              }
            }
          }
        },
        true);
  }

  /// A way that the trail leads, as the grid finds it: where it runs from and to, and the corners
  /// of its legs, from its start on.
  struct Way {
    std::string from;
    std::string to;
    std::vector<Vec2> corners;
  };

  /// The ways that the trail leads from a fresh start: between every two pads, of the sites and of
  /// the buildings that stand, and from the plaza, where every start puts the hero, to every
  /// resource; and the ways that players take off each bridge to what is in sight. It finishes
  /// every building.
  std::vector<Way> TrailWays() {
    const Vec2 spawn = Player().Position();
    std::vector<std::pair<std::string, Vec2>> ends;
    for (const bool isBuilt : {false, true}) {
      if (isBuilt) {
        FinishEveryBuilding();
        session.Wait(3);
      }
      for (const Place& pad : Pads()) ends.emplace_back(pad.name, pad.middle);
    }
    NavGrid& grid = *NavGrid::Current();
    std::vector<Way> ways;
    const auto add = [&](const std::string& from, Vec2 start, const std::string& to, Vec2 goal) {
      Way& way = ways.emplace_back(Way{from, to, grid.FindPath(start, goal)});
      way.corners.insert(way.corners.begin(), start);
    };
    for (std::size_t first = 0; first < ends.size(); ++first) {
      for (std::size_t second = first + 1; second < ends.size(); ++second) {
        add(ends[first].first, ends[first].second, ends[second].first, ends[second].second);
      }
    }
    std::vector<std::pair<std::string, Vec2>> resources;
    for (const Mineral* mineral : playtest::FindObject("Map")->FindAll<Mineral>()) {
      const Vec2 at = mineral->Position();
      resources.emplace_back(fmt::format("the resource at ({:.1f}, {:.1f})", at.x, at.y), at);
    }
    for (const auto& [name, at] : resources) add("the plaza", spawn, name, at);
    // On a bridge he heads for what he sees ahead on the land that he comes to, and cuts across
    // towards it as soon as he is off.
    for (const auto& [bridge, start] : Bridges()) {
      for (const auto& targets : {ends, resources}) {
        for (const auto& [name, at] : targets) {
          if (Distance(start, at) <= kInSight) add(bridge, start, name, at);
        }
      }
    }
    return ways;
  }

  /// Where players stop on a way heading `ahead` at `on`: on it, or a step beside it either way.
  static std::array<Vec2, 3> StopsAt(Vec2 on, Vec2 ahead) {
    constexpr float kBeside = 0.5f;
    const Vec2 side = Vec2{-ahead.y, ahead.x} * kBeside;
    return {on, on + side, on - side};
  }

  /// About as far as a player sees ahead of him on the screen.
  static constexpr float kInSight = 12;

  /// The middle of each bridge as it is drawn whole, by the name of its object: of those that stand
  /// from the start, drawn as scenery, and of those that the opening of a land repairs.
  static std::vector<std::pair<std::string, Vec2>> Bridges() {
    std::vector<std::pair<std::string, Vec2>> bridges;
    for (const SpriteRenderer* look : playtest::FindObject("Map")->FindAll<SpriteRenderer>()) {
      const std::string& sprite = look->sprite->name;
      if (!sprite.starts_with("Nature/bridge_") || sprite.ends_with("_broken")) continue;
      const SceneObject& object = look->Object();
      const std::string& name = object.name == "repaired" ? object.Parent()->name : object.name;
      bridges.emplace_back(name, object.World().Apply(*look->LocalBounds()).Centre());
    }
    EXPECT_EQ(bridges.size(), 8u);
    return bridges;
  }

  /// Visits the places along `way`, `step` apart, with the way's heading there, of length one.
  static void Along(const Way& way, float step,
                    const std::function<void(Vec2 on, Vec2 ahead)>& visit) {
    for (std::size_t i = 1; i < way.corners.size(); ++i) {
      const Vec2 leg = way.corners[i] - way.corners[i - 1];
      const float length = Length(leg);
      if (length <= 0) continue;
      for (float along = 0; along <= length; along += step) {
        visit(way.corners[i - 1] + leg * (along / length), leg / length);
      }
    }
  }

  /// Farther than the figure reaches from his feet.
  static constexpr float kFigureReach = 3;

  /// Each station that opens an offer, by name, with the zone that opens it.
  static std::vector<std::pair<std::string, const Collider*>> OfferZones() {
    std::vector<std::pair<std::string, const Collider*>> zones;
    for (const OfferStation* station : playtest::FindObject("Map")->FindAll<OfferStation>()) {
      EXPECT_TRUE(station->triggerObj->IsActive()) << station->Object().name << " offers nothing";
      zones.emplace_back(station->Object().name, &station->triggerObj->Get<Collider>());
    }
    return zones;
  }

  /// Wherever the figure makes a pad, or a station, act, no resource is in his reach, by the figure
  /// over its drawing or by his feet: he would work it first. That holds for every resource that
  /// may have grown by then, on land that is still closed too, but not for what the pad itself
  /// brings forth: the crops of a field's site or what the land that it sells holds.
  void ExpectNoResourceWithinReachOfAPad() { ExpectNoResourceWithinReachOf(Pads()); }

  void ExpectNoResourceWithinReachOf(const std::vector<Place>& pads) {
    std::vector<std::pair<const Collider*, const Mineral*>> zones;
    for (Mineral* mineral : playtest::FindObject("Map")->FindAll<Mineral>()) {
      for (const Collider* zone : mineral->Object().FindAll<Collider>()) {
        if (zone->IsTrigger() && zone->IsActiveAndEnabled()) zones.emplace_back(zone, mineral);
      }
    }
    ASSERT_FALSE(zones.empty());
    std::set<std::string> reported;
    ForEachFigure([&] {
      const std::vector<const Collider*> touching = WhatTouchesResources();
      for (const Place& pad : pads) {
        const std::set<const Mineral*> unborn = BroughtForthBy(pad);
        std::vector<std::pair<const Collider*, const Mineral*>> near;
        const Rect covered = CoveredFrom(ActingBounds(pad));
        for (const auto& [zone, mineral] : zones) {
          if (!unborn.contains(mineral) && zone->Bounds().Overlaps(covered)) {
            near.emplace_back(zone, mineral);
          }
        }
        if (near.empty()) continue;
        for (const Vec2 at : ActingPlaces(pad)) {
          std::vector<std::vector<Collider*>> overlapped;
          for (const Collider* collider : touching) {
            overlapped.push_back(Physics::OverlapShape(collider->GetShape(), at));
          }
          for (const auto& [zone, mineral] : near) {
            bool isInReach = false;
            for (std::size_t i = 0; i < touching.size(); ++i) {
              isInReach = isInReach || (zone->Senses(*touching[i]) &&
                                        std::ranges::count(overlapped[i], zone) > 0);
            }
            const std::string pair = pad.name + " " + mineral->Object().Path();
            if (isInReach && reported.insert(pair).second) {
              ADD_FAILURE() << "on " << pad.name << ", at " << at.x - pad.middle.x << ", "
                            << at.y - pad.middle.y << ", " << mineral->Object().Path()
                            << " is in reach";
            }
          }
        }
      }
    });
  }

  /// What of the player resources sense: his figure, bare or with what he holds, and his reach.
  static std::vector<const Collider*> WhatTouchesResources() {
    return {Player().figure.Get(), Player().armedFigure.Get(), Player().reach.Get()};
  }

  /// The resources that appear only once `pad` has done its work.
  static std::set<const Mineral*> BroughtForthBy(const Place& pad) {
    std::set<const Mineral*> unborn;
    const SceneObject& object = *playtest::FindObject(pad.name);
    const auto* field = object.FindInParents<BuildingResource>();
    if (field && !field->IsBuilt()) {
      for (const Ref<Mineral>& crop : field->listMineral) unborn.insert(crop.Get());
    }
    if (const auto* land = object.FindInParents<LandGroup>()) {
      for (const Ref<ValidateCanHarvest>& held : land->listvalidateMineral) {
        unborn.insert(&held->Object().Get<Mineral>());
      }
    }
    return unborn;
  }

  /// Where the hero's feet may stand for the figure, as it stands now, to reach `place`.
  static Rect ActingBounds(const Place& place) {
    const Collider& figure = *Player().figure;
    const Rect drawn = figure.Bounds();
    const Vec2 feet = figure.Object().World().origin;
    const Vec2 half = place.half + Vec2(kZoneSlack);
    return {place.middle - half - (drawn.max - feet), place.middle + half - (drawn.min - feet)};
  }

  /// What the figure or the reach covers from anywhere in `feet`.
  static Rect CoveredFrom(const Rect& feet) {
    const Vec2 at = Player().figure->Object().World().origin;
    Rect covered = feet;
    for (const Collider* collider : WhatTouchesResources()) {
      const Rect bounds = collider->Bounds();
      covered = covered.Including(feet.min + bounds.min - at).Including(feet.max + bounds.max - at);
    }
    return covered;
  }

  /// Where the figure, as it stands now, makes `place` act: the places round it, a few pixels
  /// apart, from which it overlaps the place's zones.
  static std::vector<Vec2> ActingPlaces(const Place& place) {
    const Rect around = ActingBounds(place);
    std::vector<Vec2> places;
    for (float x = around.min.x; x <= around.max.x; x += kActingStep) {
      for (float y = around.min.y; y <= around.max.y; y += kActingStep) {
        if (place.acts({x, y})) places.push_back({x, y});
      }
    }
    return places;
  }
};

TEST_F(StandingPlacesTest, EverySitePadAndLandPadActsWhereverTheFigureCoversIt) {
  StartWithEverythingOpen();
  for (Ship* ship : World().ships.All()) ship->SetupTut();
  session.Wait(1);
  ExpectPadsApart();
  ExpectNoResourceWithinReachOfAPad();
  ExpectPadsAreTheirZones(20);
}

/// A site pays whoever covers its drawing, frame, plan and pile, as its pad does: one who comes
/// from behind is held at the frame, over it, with the pad out of his reach.
TEST_F(StandingPlacesTest, EverySiteActsWhereverTheFigureCoversItsDrawing) {
  constexpr std::size_t kLeastSites = 10;
  // The outline of a site is convex, so it spans the notch between the top of the frame and the
  // ground before it, as deep as this.
  constexpr int kNotch = 8;
  StartWithEverythingOpen();
  session.Wait(1);
  std::vector<Place> sites;
  for (Building* building : World().buildings.All()) {
    SceneObject* rigged = building->unbuildObj->FindChild("rig");
    if (!building->unbuildObj->IsActive() || !rigged) continue;
    const SceneObject* zone = building->unbuildObj->FindChild("frame_zone");
    ASSERT_NE(zone, nullptr) << building->id << " has no zone over its site";
    const auto& rig = rigged->Get<Skeleton>();
    const Rect drawn = rig.Object().World().Apply(rig.RestBounds());
    Place& site = sites.emplace_back(DrawnIn(building->id, drawn, Under(rig.Object())));
    const Collider* frame = &zone->Get<Collider>();
    site.acts = [frame](Vec2 at) { return FigureTouches(at, *frame); };
  }
  ASSERT_GE(sites.size(), kLeastSites);
  ForEachFigure([&] {
    for (const Place& site : sites) ExpectActsWhereTheFigureCovers(site, kNotch);
  });
}

TEST_F(StandingPlacesTest, EveryPadOfABuildingThatStandsActsWhereverTheFigureCoversIt) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  session.Wait(3);
  ExpectPadsApart();
  ExpectNoResourceWithinReachOfAPad();
  ExpectPadsAreTheirZones(10);
}

TEST_F(StandingPlacesTest, TheFirstRingActsWhereverTheFigureCoversIt) {
  Start({"quest 1_0"});
  session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 20);
  const Collider& zone = *LinePath::Instance().triggerPoint;
  const Place ring = Ring([&zone](Vec2 at) { return FigureTouches(at, zone); });
  ForEachFigure([&] { ExpectActsWhereTheFigureCovers(ring); });
}

/// A reward chest, drawn between the twinkles over it, offers itself wherever the figure covers it,
/// also to one who is set down there standing still, as when it lands on him, and only there.
TEST_F(StandingPlacesTest, AChestOffersItselfWhereverTheFigureCoversIt) {
  // Long enough for a clip to fade in, and for the second twinkle to come and the first to go.
  constexpr double kFadeSeconds = 0.5;
  constexpr double kTwinkleSeconds = 0.8;
  constexpr int kContactFrames = 3;
  // Where the chest stands, nothing solid so near pushes him off the places round it, from which a
  // rider's head reaches it.
  constexpr float kClearRadius = 3.6f;
  StartSettled({"quest q_b_market"}, 8);
  const Vec2 start = Player().Position();
  const std::optional<Vec2> open = OpenGroundNear(start, kClearRadius);
  ASSERT_TRUE(open) << "no open ground near the start";
  Chest& chest = Chest::Spawn(std::make_shared<ChestData>(ChestData{.coinValue = 1}), *open);
  session.Wait(1);
  ASSERT_FALSE(Physics::IsBlocked(chest.Position(), kClearRadius));
  ASSERT_EQ(playtest::FindObject("PanelChest"), nullptr);

  const SceneObject& rig = chest.anim->Object();
  Animator& animator = *chest.anim->animator;
  const Rect drawn = rig.World().Apply(chest.anim->skeleton->RestBounds());
  animator.SetSpeed(0);
  animator.Play("Idle");
  session.Wait(kFadeSeconds);
  Place place = DrawnIn("the chest", drawn, Under(rig));
  animator.SetSpeed(1);
  session.Wait(kTwinkleSeconds);
  animator.SetSpeed(0);
  place.picture = place.picture.Common(Picture::Drawn(place.middle, Under(rig)));
  // He is put down at each place standing still, and taken far off again, which he leaves it for.
  place.acts = [&](Vec2 at) {
    Player().Object().SetPosition(at);
    session.Step(kContactFrames);
    const bool isOffered = playtest::FindObject("PanelChest") != nullptr;
    PanelManager::Instance().panelContainer->DestroyChildren();
    Player().Object().SetPosition(start);
    session.Step(kContactFrames);
    return isOffered;
  };
  ForEachFigure([&] { ExpectActsWhereTheFigureCovers(place); });
}

/// The advert cart, which has no pad, senses the figure wherever it covers the cart as drawn on the
/// ground, and only there; and the hero who comes up to it so from the side gets its button.
TEST_F(StandingPlacesTest, TheCartSensesTheFigureWhereverItCoversTheCart) {
  // The outline of the cart is convex, so it spans the notch under its handle, as deep as this.
  constexpr int kHandleNotch = 12;
  // Longer than the cart's bounce, after which the button comes.
  constexpr double kButtonSeconds = 0.8;
  StartSettled({"quest q_c_plank_20", "land land_rocks", "land land_farm", "tickets 0"}, 8);
  const AdsCart& cart = playtest::FindObject("station_cart")->Get<AdsCart>();
  const Collider& zone = cart.triggerObj->Get<Collider>();

  // What stands on the ground, as the rig draws it: the loaded cart, without the glow over it.
  SceneObject& stand = cart.Object().AddChild("drawn_stand");
  auto& sprite = stand.Add<SpriteRenderer>(cart.anim->skeleton->SpriteOf("stand"));
  session.Step();
  Place place = DrawnIn("the cart", InWorld(stand, sprite.sprite->trimmed), Only(sprite));
  stand.Destroy();
  place.acts = [&zone](Vec2 at) { return FigureTouches(at, zone); };
  ForEachFigure([&] { ExpectActsWhereTheFigureCovers(place, kHandleNotch); });

  const std::vector<Approach> approaches = ApproachesTo(place, Hero());
  const auto fromLeft = std::ranges::find_if(
      approaches, [](const Approach& approach) { return approach.direction.x < -0.999f; });
  ASSERT_NE(fromLeft, approaches.end());
  Player().Object().SetPosition(fromLeft->clear);
  session.Wait(kButtonSeconds);
  EXPECT_FALSE(cart.btnAds->IsActive()) << "the button came with ground between him and the cart";
  Player().Object().SetPosition(fromLeft->covering);
  session.Wait(kButtonSeconds);
  EXPECT_TRUE(cart.btnAds->IsActive()) << "no button for one whose figure covers the cart";
}

/// A station that offers a boost, and how deep a notch in its drawing its zone spans: each sprite's
/// outline is convex, and the mount's post and pet are outlined apart, with the gap between them.
struct OfferedPlace {
  const char* station;
  int notch;
};

class StationPlacesTest : public StandingPlacesTest,
                          public testing::WithParamInterface<OfferedPlace> {};

/// The stations have no pad either: each opens its offer wherever the figure covers what it stands
/// on the ground, as drawn (the mount's post with its pet), and not where ground shows between.
TEST_P(StationPlacesTest, AnOfferOpensWhereverTheFigureCoversTheStation) {
  constexpr int kContactFrames = 3;
  // How far what is solid may push him off a place before it counts as one where he cannot stand.
  constexpr float kPushed = 0.02f;
  const std::string name = GetParam().station;
  StartSettled({"quest q_c_wheat_20", "land land_rocks", "land land_farm", "tickets 0"}, 8);
  const OfferStation& station = playtest::FindObject(name)->Get<OfferStation>();
  ASSERT_TRUE(station.triggerObj->IsActive()) << name << " offers nothing";

  // What stands on the ground, as the rig draws it, without what floats over it.
  SceneObject& stand = station.Object().AddChild("drawn_stand");
  const auto& post = stand.Add<SpriteRenderer>(station.anim->skeleton->SpriteOf("stand"));
  const SceneObject* pet = playtest::FindObject(name + "/look/prize/pet");
  session.Step();
  Rect drawn = InWorld(stand, post.sprite->trimmed);
  if (pet) {
    const Rect beside = pet->World().Apply(pet->Get<Skeleton>().RestBounds());
    drawn = drawn.Including(beside.min).Including(beside.max);
  }
  Place place = DrawnIn(name, drawn, [&post, pet](const Drawable& drawable) {
    return &drawable == &post || (pet && IsUnder(drawable.Object(), *pet));
  });
  stand.Destroy();
  bool isStanding = true;
  // He is put down at each place standing still, and taken far off again, which closes the offer.
  place.acts = [&](Vec2 at) {
    Player().Object().SetPosition(at);
    session.Step(kContactFrames);
    isStanding = Distance(Player().Position(), at) < kPushed;
    const bool isOffered = station.panel && !station.panel->Object().IsDoomed();
    PanelManager::Instance().panelContainer->DestroyChildren();
    Player().Object().SetPosition(place.middle - Vec2{0, kFarAway});
    session.Step(kContactFrames);
    return isOffered;
  };
  ForEachFigure([&] {
    const std::string how = HowHeIsDrawn();
    for (const Approach& approach : ApproachesTo(place, Hero(), GetParam().notch)) {
      const bool isOffered = place.acts(approach.covering);
      const bool canStand = isStanding;
      const bool isOfferedOff = place.acts(approach.clear);
      if (!canStand || !isStanding) continue;
      EXPECT_TRUE(isOffered) << name << " offers nothing, " << how << ", from " << approach.from;
      EXPECT_FALSE(isOfferedOff) << name << " offers off the hero, " << how << ", from "
                                 << approach.from;
    }
  });
  // Nor does it stand where he works a resource: the offer would open over him as he did.
  const Collider& zone = station.triggerObj->Get<Collider>();
  place.acts = [&zone](Vec2 at) { return FigureTouches(at, zone); };
  ExpectNoResourceWithinReachOf({place});
  // Nor where a pad acts, of a site or of a building that stands: its window would open with the
  // offer.
  FinishEveryBuilding();
  session.Wait(3);
  const std::vector<Place> pads = Pads();
  ForEachFigure([&] {
    for (const Place& pad : pads) {
      if (Distance(pad.middle, place.middle) > kFarAway) continue;
      const std::vector<Vec2> offering = ActingPlaces(place);
      const bool isBoth = std::ranges::any_of(offering, pad.acts);
      EXPECT_FALSE(isBoth) << "the hero is on " << name << " and " << pad.name << " at once, "
                           << HowHeIsDrawn();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Stations, StationPlacesTest,
                         testing::Values(OfferedPlace{"station_axe", 6},
                                         OfferedPlace{"station_pickaxe", 6},
                                         OfferedPlace{"station_mount", 24},
                                         OfferedPlace{"station_scythe", 6}),
                         [](const testing::TestParamInfo<OfferedPlace>& info) {
                           return std::string(info.param.station);
                         });

/// The trail leads from where the hero stands to the next pad or resource along the ways of the
/// grid, and players stop on it, or a step beside it, between drags: no station stands where his
/// figure would cover it there, or its offer would open on a player on his way elsewhere. The ways
/// run between every two pads, of the sites and of the buildings that stand, and from the plaza,
/// where every start puts him, to every resource.
TEST_F(StandingPlacesTest, NoStationStandsOnAWayThatTheTrailLeads) {
  // How far apart the places along a way are at which the figure is put.
  constexpr float kStep = 0.2f;
  StartWithEverythingOpen();
  const std::vector<std::pair<std::string, const Collider*>> stations = OfferZones();
  ASSERT_GE(stations.size(), 4u);
  // For each station, how many ways it stands on, for any figure, and the first of them.
  std::map<std::string, std::pair<int, std::string>> onWays;
  // A player aims at where he goes, not round a stand that he does not know to be solid: the ways
  // run as if the stations stood nowhere.
  for (OfferStation* station : playtest::FindObject("Map")->FindAll<OfferStation>()) {
    station->Object().Child("obstacle").SetActive(false);
  }
  session.Step();
  NavGrid::Current()->Scan();
  const std::vector<Way> ways = TrailWays();
  ForEachFigure([&] {
    for (const Way& way : ways) {
      std::set<std::string> met;
      Along(way, kStep, [&](Vec2 on, Vec2 ahead) {
        for (const auto& [name, zone] : stations) {
          if (met.contains(name) || Distance(on, zone->Object().World().origin) > kFigureReach) {
            continue;
          }
          for (const Vec2 at : StopsAt(on, ahead)) {
            if (met.contains(name) || !FigureTouches(at, *zone)) continue;
            met.insert(name);
            auto& [count, first] = onWays[name];
            if (count++ == 0) {
              first =
                  fmt::format("from {} to {}, at ({:.1f}, {:.1f})", way.from, way.to, at.x, at.y);
            }
          }
        }
      });
    }
  });
  for (const auto& [name, ways] : onWays) {
    ADD_FAILURE() << name << " stands on " << ways.first << " ways, the first " << ways.second;
  }
}

/// Nor does a station stand where the figure over it covers a site's drawing, which takes what he
/// carries wherever it is covered, of a site that comes up later too: the offer would open over the
/// site's board as he paid.
TEST_F(StandingPlacesTest, NoStationStandsWhereTheFigureOverItCoversASite) {
  constexpr float kStep = 0.2f;
  StartWithEverythingOpen();
  const std::vector<std::pair<std::string, const Collider*>> stations = OfferZones();
  ASSERT_GE(stations.size(), 4u);
  std::vector<std::pair<std::string, const Collider*>> sites;
  for (Building* building : World().buildings.All()) {
    const SceneObject* frame = building->unbuildObj->FindChild("frame_zone");
    if (building->unbuildObj->IsActive() && frame) {
      sites.emplace_back(building->id, &frame->Get<Collider>());
    }
  }
  ForEachFigure([&] {
    for (const auto& [name, zone] : stations) {
      const Vec2 middle = zone->Object().World().origin;
      std::set<std::string> met;
      for (float x = -kFigureReach; x <= kFigureReach; x += kStep) {
        for (float y = -kFigureReach; y <= kFigureReach; y += kStep) {
          const Vec2 at = middle + Vec2{x, y};
          if (!FigureTouches(at, *zone)) continue;
          for (const auto& [site, frame] : sites) {
            if (FigureTouches(at, *frame) && met.insert(site).second) {
              ADD_FAILURE() << "the hero is on " << name << " and the site of " << site
                            << " at once, " << HowHeIsDrawn();
            }
          }
        }
      }
    }
  });
}

/// A lamp post or a fence reads as standing in the way, and so do the rails by the mines, drawn as
/// a fence on the ground: the trail never leads the hero's feet through the foot of one. A player
/// whose drag ends there takes it for what stopped him, and drags round it.
TEST_F(StandingPlacesTest, NoTrailLeadsThroughAPostOrAFence) {
  // How deep the foot of what stands up is drawn, from the bottom of its drawing.
  constexpr float kFoot = 0.4f;
  constexpr float kStep = 0.1f;
  StartWithEverythingOpen();
  std::vector<std::pair<std::string, Rect>> feet;
  for (const SpriteRenderer* drawn : playtest::FindObject("Map")->FindAll<SpriteRenderer>()) {
    if (!drawn->sprite || !drawn->Object().IsActive()) continue;
    const std::string& name = drawn->sprite->name;
    const bool isFlat = name == "Decor/rails";
    if (!isFlat && name != "Decor/lamp" && name != "Decor/fence" && name != "Decor/palisade") {
      continue;
    }
    const Rect box = DrawnBox(*drawn);
    const float top = isFlat ? box.max.y : std::min(box.max.y, box.min.y + kFoot);
    feet.emplace_back(drawn->Object().name, Rect{box.min, {box.max.x, top}});
  }
  ASSERT_GE(feet.size(), 10u);
  std::map<std::string, std::pair<int, std::string>> crossed;
  for (const Way& way : TrailWays()) {
    std::set<std::string> met;
    Along(way, kStep, [&](Vec2 on, Vec2) {
      for (const auto& [name, foot] : feet) {
        if (!foot.Contains(on) || !met.insert(name).second) continue;
        auto& [count, first] = crossed[name];
        if (count++ == 0) first = fmt::format("from {} to {}", way.from, way.to);
      }
    });
  }
  for (const auto& [name, ways] : crossed) {
    ADD_FAILURE() << ways.first << " ways lead through " << name << ", the first " << ways.second;
  }
}

/// The market sells the whole bag to one who stops on its pad, before the quarry's stone is asked
/// for: no trail to anywhere else leads the hero's figure over that pad, or a player whose drag
/// ends on the trail there sells what he carries to build with.
TEST_F(StandingPlacesTest, NoTrailLeadsOverTheMarketsPad) {
  constexpr float kStep = 0.2f;
  StartWithEverythingOpen();
  const std::vector<Way> ways = TrailWays();
  const std::vector<Place> pads = Pads();
  const auto market = std::ranges::find_if(
      pads, [](const Place& pad) { return pad.name.find("/market/") != std::string::npos; });
  ASSERT_NE(market, pads.end());
  int count = 0;
  std::string first;
  ForEachFigure([&] {
    for (const Way& way : ways) {
      if (way.from.find("/market/") != std::string::npos ||
          way.to.find("/market/") != std::string::npos) {
        continue;
      }
      bool isOver = false;
      Along(way, kStep, [&](Vec2 on, Vec2 ahead) {
        for (const Vec2 at : StopsAt(on, ahead)) {
          if (isOver || Distance(at, market->middle) > kFigureReach || !market->acts(at)) continue;
          isOver = true;
          if (count++ == 0) {
            first = fmt::format("from {} to {}, at ({:.1f}, {:.1f}), {}", way.from, way.to, at.x,
                                at.y, HowHeIsDrawn());
          }
        }
      });
    }
  });
  EXPECT_EQ(count, 0) << count << " ways lead over " << market->name << ", the first " << first;
}

/// A quest whose ring marks a place, and what acts there.
struct MarkedPlace {
  const char* quest;
  /// The collider that acts while the figure overlaps it.
  const char* zone;
  /// Land that must be open for the quest to show the way.
  const char* land = "land_rocks";
  /// Whether the zone is the ring's own drawing, so that it does not act off the ring either.
  bool isTheRing = false;
};

class RingedPlacesTest : public StandingPlacesTest,
                         public testing::WithParamInterface<MarkedPlace> {};

TEST_P(RingedPlacesTest, WhatTheRingMarksActsWhereverTheFigureCoversTheRing) {
  const MarkedPlace& place = GetParam();
  StartSettled({fmt::format("quest {}", place.quest), fmt::format("land {}", place.land)}, 2);
  session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 30);
  const Collider& zone = playtest::FindObject(place.zone)->Get<Collider>();
  const Place ring = Ring([&zone](Vec2 at) { return FigureTouches(at, zone); });
  ForEachFigure([&] {
    if (place.isTheRing) {
      ExpectActsWhereTheFigureCovers(ring);
      return;
    }
    for (const Approach& approach : ApproachesTo(ring, Hero())) {
      EXPECT_TRUE(ring.acts(approach.covering))
          << place.zone << " does not act from " << approach.from;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    Hints, RingedPlacesTest,
    testing::Values(MarkedPlace{"q_p_club", "Map/club", "land_rocks", true},
                    MarkedPlace{"q_b_market", "market/build_zone"},
                    MarkedPlace{"q_si_wood", "worker_1/appear_zone"},
                    MarkedPlace{"q_e_dungeon", "dungeon_gate/threshold", "land_ores", true}),
    [](const testing::TestParamInfo<MarkedPlace>& info) { return std::string(info.param.quest); });

/// A quest whose ring marks a resource to work, and the land where it grows.
struct MarkedResource {
  const char* quest;
  const char* land;
};

class RingedResourcesTest : public StandingPlacesTest,
                            public testing::WithParamInterface<MarkedResource> {};

/// The ring round a tree or a rock is drawn wider than what reaches it: wherever his figure covers
/// the ring from any side, on foot or riding, or stops a step short of it, he works what it marks,
/// or a neighbour that is nearer him. Places where he cannot stand, for a neighbour's foot, are
/// left out.
TEST_P(RingedResourcesTest, WhatTheRingMarksIsWorkedWhereverTheFigureCoversTheRing) {
  // As far short of the ring as players have stopped beside a tree or a rock and waited, at
  // 540×960.
  constexpr int kStepShort = 28;
  // Long enough for him to turn to it and land a blow.
  constexpr double kWorkSeconds = 1.2;
  constexpr int kRideSeconds = 3600;
  // How far what is solid may push him off a place before it counts as one where he cannot stand.
  constexpr float kPushed = 0.02f;
  const MarkedResource& marked = GetParam();
  StartSettled({fmt::format("quest {}", marked.quest), fmt::format("land {}", marked.land),
                "tool axe", "tool pickaxe", "tool scythe"},
               2);
  session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 30);
  const SceneObject* target = LinePath::Instance().Target();
  ASSERT_NE(target, nullptr);
  const std::vector<Mineral*> minerals = playtest::FindObject("Map")->FindAll<Mineral>();
  const auto isAnyWorked = [&minerals] {
    return std::ranges::any_of(
        minerals, [](const Mineral* mineral) { return mineral->mineralData->hp < mineral->maxHp; });
  };
  ASSERT_FALSE(isAnyWorked());
  std::vector<double>& progress = Quests().currentQuest->countRequires;
  const Vec2 away = target->Position() - Vec2{0, kFarAway};
  Vec2 facing{0, 0};
  bool isStanding = true;
  // What he has worked is undone, so that neither the resources nor the quest run out.
  const Place ring = Ring([&](Vec2 at) {
    Player().ChangePose(facing);
    Player().Object().SetPosition(at);
    const bool isWorked = session.TryWaitUntil(isAnyWorked, kWorkSeconds);
    isStanding = Distance(Player().Position(), at) < kPushed;
    for (Mineral* mineral : minerals) mineral->mineralData->hp = mineral->maxHp;
    std::ranges::fill(progress, 0);
    Player().Object().SetPosition(away);
    finger.Steer({0, -1});
    finger.Lift();
    session.Step(2);
    return isWorked;
  });
  SavedPlayer().mountData.timeMount = kRideSeconds;
  int checked = 0;
  ForEachFigure([&] {
    facing = {-Player().anim->Object().Scale().x, 0};
    const std::string how = HowHeIsDrawn();
    for (const Approach& approach : ApproachesTo(ring, Hero(), kStepShort)) {
      const bool isWorked = ring.acts(approach.covering);
      const bool canStand = isStanding;
      const bool isWorkedBeside = ring.acts(approach.clear);
      if (!canStand) continue;
      ++checked;
      EXPECT_TRUE(isWorked) << "nothing worked round " << target->name << ", " << how << ", from "
                            << approach.from;
      if (!isStanding) continue;
      EXPECT_TRUE(isWorkedBeside) << "nothing worked a step short of the ring round "
                                  << target->name << ", " << how << ", from " << approach.from;
    }
  });
  EXPECT_GE(checked, 2 * kDirections) << "too few places round " << target->name;
  EXPECT_EQ(LinePath::Instance().Target(), target) << "the ring moved on";
}

INSTANTIATE_TEST_SUITE_P(Hints, RingedResourcesTest,
                         testing::Values(MarkedResource{"q_c_wood_10", "land_rocks"},
                                         MarkedResource{"q_c_stone_10", "land_rocks"},
                                         MarkedResource{"q_c_ironore", "land_ores"},
                                         MarkedResource{"q_c_redWood", "land_grove"}),
                         [](const testing::TestParamInfo<MarkedResource>& info) {
                           return std::string(info.param.quest);
                         });

/// The gate and the cage are struck, as the ring before them says, with the club: while the figure
/// covers the ring from any side, his blows reach what it marks, even once he has turned to it.
class StruckPlacesTest : public StandingPlacesTest,
                         public testing::WithParamInterface<const char*> {};

TEST_P(StruckPlacesTest, WhatTheRingMarksIsStruckWhereverTheFigureCoversTheRing) {
  // Long enough for him to turn to it and land a blow.
  constexpr double kBlowSeconds = 0.6;
  const std::string obstacle = GetParam();
  Start({fmt::format("quest q_k_{}", obstacle)});
  session.WaitUntil([] { return playtest::FindObject("guide_point/ring"); }, "the ring", 20);
  auto& target = playtest::FindObject("Map/" + obstacle)->Get<QuestObstacle>();
  target.triggerCollider->SetEnabled(true);
  // The hero is put down at each place in turn, facing as he is drawn, and left there until a
  // blow would have landed. Then the obstacle is mended and he is taken far off.
  const Vec2 away = target.Position() - Vec2{0, kFarAway};
  Vec2 facing{0, 0};
  // Off there, he takes a step: his blows have let go of it by then.
  const auto putAway = [&] {
    Player().Object().SetPosition(away);
    finger.Steer({0, -1});
    finger.Lift();
    session.Step(2);
    EXPECT_FALSE(Player().enemies.Contains(target)) << "still struck after walking off";
  };
  const Place ring = Ring([&](Vec2 at) {
    Player().ChangePose(facing);
    Player().Object().SetPosition(at);
    const float whole = target.hp;
    session.Wait(kBlowSeconds);
    const bool isStruck = target.hp < whole;
    target.hp = whole;
    putAway();
    return isStruck;
  });
  putAway();
  ForEachFigure([&] {
    // The way he faces, as he is turned: the rigs are drawn facing left, and mirrored.
    facing = {-Player().anim->Object().Scale().x, 0};
    const std::string how = HowHeIsDrawn();
    for (const Approach& approach : ApproachesTo(ring, Hero())) {
      EXPECT_TRUE(ring.acts(approach.covering))
          << "not struck, " << how << ", from " << approach.from;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Obstacles, StruckPlacesTest, testing::Values("gate", "cage"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

/// Each kind of resource is worked, within a moment, wherever the hero as drawn standing still,
/// with what he holds, covers its drawing, or a tree's trunk; and a tree also wherever its drawing
/// covers his feet, behind it.
class WorkedPlacesTest : public StandingPlacesTest,
                         public testing::WithParamInterface<const char*> {};

TEST_P(WorkedPlacesTest, AResourceIsWorkedWhereverTheFigureCoversIt) {
  // Long enough for him to turn to it and land a blow.
  constexpr double kWorkSeconds = 1.2;
  // Nothing solid so near where it stands pushes him off the places round it.
  constexpr float kClearRadius = 3.6f;
  constexpr int kRideSeconds = 3600;
  // The paint of a trunk, light and shaded.
  const std::vector kTrunk{Color::Hex(0xb5763f), Color::Hex(0x8a5230)};
  const std::string type = GetParam();
  Start({"quest end", "land land_ores", "land land_grove", "tool axe", "tool pickaxe",
         "tool scythe", "tool shovel"});
  session.Wait(3);
  if (playtest::FindObject("DailyRewardWindow")) finger.Tap("DailyRewardWindow/close");
  const std::optional<Vec2> open = OpenGroundNear(Player().Position(), kClearRadius);
  ASSERT_TRUE(open) << "no open ground near the start";
  Mineral* planted = nullptr;
  Scenes::Active().Instantiate("planted", [&](SceneObject& object) {
    object.SetPosition(*open);
    planted = &AddResource(object, type);
  });
  Mineral& mineral = *planted;
  mineral.isAppear = true;
  mineral.SetupMineral();
  session.Step();
  const Vec2 away = mineral.Position() - Vec2{0, kFarAway};
  // Off there, he takes a step, which ends any work.
  const auto putAway = [&] {
    Player().Object().SetPosition(away);
    finger.Steer({0, -1});
    finger.Lift();
    session.Step(2);
    EXPECT_TRUE(Player().listMineralBig.IsEmpty()) << type << " still in reach after walking off";
  };
  const auto* grown = &mineral.listObjSprite.front()->Get<SpriteRenderer>();
  const auto isGrown = [grown](const Drawable& drawable) { return &drawable == grown; };
  const bool isTree = type.ends_with("tree");
  Place place;
  place.name = type;
  place.middle = mineral.Position();
  place.half = InWorld(grown->Object(), grown->sprite->trimmed).Size() / 2.f;
  place.picture = isTree ? Picture::Painted(place.middle, isGrown, kTrunk)
                         : Picture::Drawn(place.middle, isGrown);
  Vec2 facing{0, 0};
  // He is put down at each place, turned as he is drawn, and taken far off again.
  place.acts = [&](Vec2 at) {
    Player().ChangePose(facing);
    Player().Object().SetPosition(at);
    const bool isWorked = session.TryWaitUntil(
        [&] { return mineral.isCounting || mineral.mineralData->hp < mineral.maxHp; },
        kWorkSeconds);
    mineral.mineralData->hp = mineral.maxHp;
    putAway();
    return isWorked;
  };
  // Long enough a ride for every place round it.
  SavedPlayer().mountData.timeMount = kRideSeconds;
  Place crown = place;
  crown.picture = Picture::Opaque(place.middle, isGrown);
  ForEachFigure([&] {
    facing = {-Player().anim->Object().Scale().x, 0};
    const std::string how = HowHeIsDrawn();
    for (const Approach& approach : ApproachesTo(place, Armed())) {
      EXPECT_TRUE(place.acts(approach.covering))
          << type << " not worked, " << how << ", from " << approach.from;
    }
    if (!isTree) return;
    for (const Approach& approach : ApproachesTo(crown, Feet())) {
      if (approach.direction.y <= 0) continue;
      EXPECT_TRUE(crown.acts(approach.covering))
          << type << " not worked over his feet, " << how << ", from " << approach.from;
    }
  });
  // What he chops or mines he also works from a step off its drawing, beside it: players stop
  // about that far off and take him to be at it.
  constexpr int kStepOff = 16;
  const std::set<std::string> kWorkedFromAStepOff{"tree", "red_tree", "rock", "salt", "apple"};
  if (!kWorkedFromAStepOff.contains(type)) return;
  ForEachFigure(
      [&] {
        facing = {-Player().anim->Object().Scale().x, 0};
        for (const Approach& approach : ApproachesTo(crown, Hero(), kStepOff)) {
          // Before it, his figure reaches it with his head as his feet come near, and behind it
          // what covers his feet holds, as above.
          if (approach.direction.y > 0.01f || std::abs(approach.direction.x) < 0.8f) continue;
          EXPECT_TRUE(crown.acts(approach.clear))
              << type << " not worked a step off, " << HowHeIsDrawn() << ", from " << approach.from;
        }
      },
      true);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorkedPlacesTest,
                         testing::Values("tree", "red_tree", "rock", "iron", "gold", "salt", "hole",
                                         "wheat", "apple", "tomato", "potato"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace game
