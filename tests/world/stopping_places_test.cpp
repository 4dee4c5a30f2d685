// What stands in the player's way stops him where it stands as drawn. Scenery stops him at its
// base, the ground that its shadow covers; a building, whose picture stands for its depth as well
// as its height, where he meets its picture. He walks up to each kind of solid scenery and to each
// building from all round, and where it first stops him, he and what stops him are drawn alone,
// as a player at 540×960 sees them: his figure must reach the scenery's base, over it from in
// front, up to it from behind or beside it, and the building's picture without standing on it,
// with no more ground between them than the faint edges of two shadows.

#include <map>

#include "core/visuals/mecanim_animation_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_controller.h"
#include "support/drawn_hero.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// How many pixels of ground may show between the two: the faint edges of two shadows, which
/// fade out below the tint that the base is told by, filtered.
constexpr int kTolerance = 6;
/// The same for a building: it stops his round body along the straight edges of its outline,
/// which bridge the nooks of its roof, as beside a chimney.
constexpr int kBuildingTolerance = 24;
constexpr int kDirections = 16;
/// How far from the foot of a piece of scenery, and of a building, he sets off: beyond what each
/// draws on the ground.
constexpr float kFromScenery = 2;
constexpr float kFromBuilding = 5;
constexpr double kLongestWalk = 3;
/// A frame in which he comes less far than this share of a stride is one in which he met
/// something.
constexpr float kMet = 0.9f;
/// The least share of a way that goes up the screen for it to come from behind.
constexpr float kBehind = 0.1f;
/// Of the kinds of solid scenery, and of the stops where what stopped him was drawn: most ways
/// lead up to what they are walked at, and some into water or a window.
constexpr std::size_t kLeastKinds = 30;
constexpr int kLeastStops = 400;
/// Just ahead of him, where what stopped him is looked for.
constexpr float kAhead = 0.05f;

/// Something drawn that stands in the way, from the foot of which he is walked at it.
struct Obstacle {
  std::string name;
  Vec2 foot{0, 0};
  float away = 0;
  /// Before and beside the foot of its front wall, a building keeps the ground clear for what its
  /// higher levels put there, which BuildingFrontTest sees to; it is walked at from behind, and
  /// stops him at its picture.
  bool isBuilding = false;
};

/// The place where something first stopped him, and that thing.
struct Stop {
  Vec2 at{0, 0};
  const Collider* holder = nullptr;
};

/// One piece of scenery of each kind that stands in the way.
std::vector<Obstacle> SceneryOfEachKind() {
  std::map<std::string, Obstacle> kinds;
  for (SpriteRenderer* sprite : playtest::FindObject("Map")->FindAll<SpriteRenderer>()) {
    const SceneObject& object = sprite->Object();
    const bool isScenery = sprite->sprite && sprite->sprite->name.starts_with("Decor/");
    if (!isScenery || !object.IsActive() || !object.Find<Collider>()) continue;
    const std::string& kind = sprite->sprite->name;
    kinds.try_emplace(kind,
                      Obstacle{fmt::format("{} ({})", kind, object.Path()), object.Position()});
  }
  std::vector<Obstacle> scenery;
  for (auto& [kind, obstacle] : kinds) {
    obstacle.away = kFromScenery;
    scenery.push_back(obstacle);
  }
  return scenery;
}

std::vector<Obstacle> Buildings() {
  std::vector<Obstacle> buildings;
  for (const Building* building : World().buildings.All()) {
    if (building->anim) {
      buildings.push_back({building->id, building->Position(), kFromBuilding, true});
    }
  }
  return buildings;
}

/// How many pixels of ground show between `hero`, standing at `at`, and `base`.
int PixelsShort(const Picture& hero, Vec2 at, const Picture& base) {
  constexpr int kFarthest = 100;
  int pixels = 0;
  while (pixels < kFarthest && !hero.Touches(at, base, pixels)) ++pixels;
  return pixels;
}

/// How many pixels `feet`, standing at `at`, reach into `drawing`: how far they would have to move
/// along `out` to clear it.
int PixelsOn(const Picture& feet, Vec2 at, Vec2 out, const Picture& drawing) {
  constexpr int kFarthest = 100;
  int pixels = 0;
  while (pixels < kFarthest &&
         feet.Overlaps(at + out * (static_cast<float>(pixels) / feet.PixelsPerUnit()), drawing)) {
    ++pixels;
  }
  return pixels;
}

/// What draws the thing that `collider` makes solid, when it is a piece of scenery or a building:
/// shores, fences and ponds are edges, and the rest is not this test's.
Keep DrawingOf(const Collider& collider) {
  if (collider.GetShape().kind == Shape::Kind::Chain) return {};
  if (const Building* building = collider.Object().FindInParents<Building>()) {
    return Under(building->IsBuilt() ? *building->buildObj : *building->unbuildObj);
  }
  const SpriteRenderer* sprite = collider.Object().Find<SpriteRenderer>();
  if (!sprite || !sprite->sprite || !sprite->sprite->name.starts_with("Decor/")) return {};
  return Only(*sprite);
}

class StoppingPlacesTest : public PictureTest {
 protected:
  /// Walks him from `start` along `heading` until something stops him. None when nothing does,
  /// or when an advert or a window that he opened on the way cuts the walk short.
  std::optional<Stop> WalkUntilStopped(Vec2 start, Vec2 heading) {
    const float stride = Player().speedFactor * static_cast<float>(playtest::Session::kFrame);
    bool isUnderWay = false;
    std::optional<Stop> stop;
    const bool isWhole = WalkFrom(start, heading, kLongestWalk, [&](Vec2 before, Vec2 after) {
      const bool hasMet = Dot(after - before, heading) < kMet * stride;
      isUnderWay = isUnderWay || !hasMet;
      if (isUnderWay && hasMet) stop = Stop{after, HolderAt(after, heading)};
      return stop.has_value();
    });
    return isWhole ? stop : std::nullopt;
  }

  static const Collider* HolderAt(Vec2 at, Vec2 heading) {
    const std::vector<const Collider*> ahead = ObstaclesAt(at + heading * kAhead);
    return ahead.empty() ? nullptr : ahead.front();
  }

  /// The base of what `holder` makes solid, drawn while the hero is away and it has not faded;
  /// what casts no shadow is taken whole. Of a building, its whole picture, or only what it draws
  /// opaque, without its shadow, when `isOpaque`.
  const Picture& BaseOf(const Collider& holder, const Keep& keep, bool isOpaque = false) {
    const Building* building = holder.Object().FindInParents<Building>();
    const SceneObject& owner = building ? building->Object() : holder.Object();
    auto [cached, isNew] = bases_.try_emplace(owner.Path() + (isOpaque ? "/opaque" : ""));
    if (!isNew) return cached->second;
    const Vec2 away = playtest::PlayerPosition();
    Player().Object().SetPosition(owner.Position() + Vec2{0, -2 * kFromBuilding});
    session.Wait(1);
    if (isOpaque) {
      cached->second = Picture::Opaque(owner.Position(), keep);
    } else if (!building) {
      cached->second = Picture::Base(owner.Position(), keep);
    }
    if (cached->second.IsEmpty()) cached->second = Picture::Drawn(owner.Position(), keep);
    Player().Object().SetPosition(away);
    session.Step(2);
    return cached->second;
  }

  /// Walks him at `obstacle` from all round. Where a piece of scenery or a building stops him, his
  /// figure reaches its base. Returns how many times one did.
  int ExpectStoppedAtTheBase(const Obstacle& obstacle) {
    int stops = 0;
    for (int turn = 0; turn < kDirections; ++turn) {
      const Vec2 out = Heading(turn, kDirections);
      if (obstacle.isBuilding && out.y < kBehind) continue;
      const Vec2 start = obstacle.foot + out * obstacle.away;
      if (Physics::IsBlocked(start, Body())) continue;
      const std::optional<Stop> stop = WalkUntilStopped(start, -out);
      if (!stop || !stop->holder) continue;
      const Keep keep = DrawingOf(*stop->holder);
      if (!keep) continue;
      ++stops;
      const Picture& hero = Hero();
      const Picture& base = BaseOf(*stop->holder, keep);
      const std::string walk = fmt::format(
          "walking at {} from ({:.2f}, {:.2f}), {} stops the hero at ({:.2f}, {:.2f})",
          obstacle.name, out.x, out.y, stop->holder->Object().Path(), stop->at.x, stop->at.y);
      const int tolerance = obstacle.isBuilding ? kBuildingTolerance : kTolerance;
      EXPECT_TRUE(hero.Touches(stop->at, base, tolerance))
          << walk << ", " << PixelsShort(hero, stop->at, base) << " pixels short of it";
      if (stop->holder->Object().FindInParents<Building>()) {
        const int over = PixelsOn(Feet(), stop->at, out, BaseOf(*stop->holder, keep, true));
        EXPECT_LE(over, kTolerance) << walk << ", his feet " << over << " pixels into it";
      }
    }
    return stops;
  }

  std::map<std::string, Picture> bases_;
};

TEST_F(StoppingPlacesTest, SceneryAndBuildingsStopTheHeroWhereTheyAreDrawn) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  session.Wait(3);
  DismissWindows();
  const std::vector<Obstacle> scenery = SceneryOfEachKind();
  EXPECT_GE(scenery.size(), kLeastKinds);
  int stops = 0;
  for (const Obstacle& obstacle : scenery) stops += ExpectStoppedAtTheBase(obstacle);
  for (const Obstacle& building : Buildings()) stops += ExpectStoppedAtTheBase(building);
  EXPECT_GE(stops, kLeastStops);
}

}  // namespace
}  // namespace game
