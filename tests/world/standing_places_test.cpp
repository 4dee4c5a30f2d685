// The pads and rings drawn on the ground act while any of the player's figure, as drawn, covers
// them, and not while ground shows between the two. What is drawn is the truth: the pad and the
// hero are each drawn alone, as a player at 540×960 sees them, and their pixels compared.

#include <set>
#include <unordered_map>

#include "combat/breakables/breakables.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/tutorials/line_path.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/land/land_group.h"
#include "world/ship/ship.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// A pixel counts as drawn where it tints the ground at least this much, as the hero's shadow does.
constexpr float kDrawnAlpha = 48.f / 255;
/// How many pixels the boundary may be off, either way: the faint edge of a shadow, filtered.
constexpr int kTolerance = 3;
/// The directions, from a shape's middle, from which the hero comes up to it.
constexpr int kDirections = 24;
/// Where, across a straight side, he also comes up to it from straight ahead.
const std::vector kAcrossSide{-0.4f, 0.4f};
/// Far enough that no figure reaches any pad from there.
constexpr float kFarAway = 8;
/// Longer than a clip takes to fade into the next.
constexpr double kFadeSeconds = 0.5;
/// Farther than the hero can reach into a pad, for the zones of pads' size.
constexpr Vec2 kPadSize{2.4f, 1.6f};

/// A pixel of the screen, from the bottom left.
struct Pixel {
  int x = 0;
  int y = 0;
};

/// What a thing drawn alone covers on the screen: its pixels, from the pixel of `anchor`.
class Picture {
 public:
  Picture() = default;

  /// Draws only what `keep` keeps, with the camera on `anchor`, over black and over white: where
  /// the two differ, the ground shows through.
  static Picture Drawn(Vec2 anchor, const std::function<bool(const Drawable&)>& keep) {
    std::vector<Drawable*> hidden;
    for (Drawable* drawable : Scenes::Root().FindAll<Drawable>()) {
      if (drawable->IsEnabled() && !keep(*drawable)) {
        drawable->SetEnabled(false);
        hidden.push_back(drawable);
      }
    }
    Camera& camera = *Camera::Main();
    const Vec2 lookedFrom = camera.Object().Position();
    const Color background = camera.background;
    camera.Object().SetPosition(anchor);
    camera.background = Color::Hex(0x000000);
    const Bitmap overBlack = Screen::Capture();
    camera.background = Color::Hex(0xffffff);
    const Bitmap overWhite = Screen::Capture();
    const Affine toScreen = Camera::WorldToScreen();
    camera.background = background;
    camera.Object().SetPosition(lookedFrom);
    for (Drawable* drawable : hidden) drawable->SetEnabled(true);

    Picture picture;
    picture.anchor_ = anchor;
    picture.pixelsPerUnit_ = toScreen.xAxis.x;
    const Vec2 middle = toScreen.Apply(anchor);
    const Pixel origin{Truncate(std::floor(middle.x)), Truncate(std::floor(middle.y))};
    picture.offCentre_ = middle - Vec2{origin.x, origin.y};
    for (int row = 0; row < overBlack.height; ++row) {
      for (int x = 0; x < overBlack.width; ++x) {
        const Color black = overBlack.At(x, row);
        const Color white = overWhite.At(x, row);
        const float shown = std::max({white.r - black.r, white.g - black.g, white.b - black.b});
        if (1 - shown < kDrawnAlpha) continue;
        picture.pixels_.push_back({x - origin.x, overBlack.height - 1 - row - origin.y});
      }
    }
    picture.Index();
    return picture;
  }

  bool IsEmpty() const { return pixels_.empty(); }

  /// Whether this picture, moved so that its anchor lies at `at`, covers any pixel of `other`.
  bool Overlaps(Vec2 at, const Picture& other, bool isEdgeEnough = false) const {
    const Pixel by = Shift(at, other);
    const bool isClear = min_.x + by.x > other.max_.x || max_.x + by.x < other.min_.x ||
                         min_.y + by.y > other.max_.y || max_.y + by.y < other.min_.y;
    if (isClear) return false;
    for (const Pixel pixel : isEdgeEnough ? edge_ : pixels_) {
      if (other.Has({pixel.x + by.x, pixel.y + by.y})) return true;
    }
    return false;
  }

  /// Whether the two pictures' boxes overlap, this one's anchor at `at`.
  bool BoxesOverlap(Vec2 at, const Picture& other) const {
    const Pixel by = Shift(at, other);
    return !(min_.x + by.x > other.max_.x + 1 || max_.x + by.x < other.min_.x - 1 ||
             min_.y + by.y > other.max_.y + 1 || max_.y + by.y < other.min_.y - 1);
  }

  float PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  /// How far this picture's pixels lie from the other's, its anchor at `at`: to the nearest
  /// pixel, from where the two anchors lie within their pixels.
  Pixel Shift(Vec2 at, const Picture& other) const {
    const Vec2 shift = (at - other.anchor_) * pixelsPerUnit_ - offCentre_ + other.offCentre_;
    return {Truncate(std::floor(shift.x + 0.5f)), Truncate(std::floor(shift.y + 0.5f))};
  }

  void Index() {
    if (pixels_.empty()) return;
    min_ = max_ = pixels_.front();
    for (const Pixel pixel : pixels_) {
      min_ = {std::min(min_.x, pixel.x), std::min(min_.y, pixel.y)};
      max_ = {std::max(max_.x, pixel.x), std::max(max_.y, pixel.y)};
    }
    width_ = max_.x - min_.x + 1;
    grid_.assign(static_cast<std::size_t>(width_ * (max_.y - min_.y + 1)), false);
    for (const Pixel pixel : pixels_) grid_[Cell(pixel)] = true;
    // A picture that comes up to another from outside first covers it with its edge.
    for (const Pixel pixel : pixels_) {
      const bool isInner = Has({pixel.x - 1, pixel.y}) && Has({pixel.x + 1, pixel.y}) &&
                           Has({pixel.x, pixel.y - 1}) && Has({pixel.x, pixel.y + 1});
      if (!isInner) edge_.push_back(pixel);
    }
  }

  std::size_t Cell(Pixel pixel) const {
    return static_cast<std::size_t>((pixel.y - min_.y) * width_ + pixel.x - min_.x);
  }

  bool Has(Pixel pixel) const {
    const bool isInside =
        pixel.x >= min_.x && pixel.x <= max_.x && pixel.y >= min_.y && pixel.y <= max_.y;
    return isInside && grid_[Cell(pixel)];
  }

  Vec2 anchor_{0, 0};
  /// Where the anchor lies in its pixel.
  Vec2 offCentre_{0, 0};
  float pixelsPerUnit_ = 1;
  std::vector<Pixel> pixels_;
  std::vector<Pixel> edge_;
  Pixel min_;
  Pixel max_;
  int width_ = 0;
  std::vector<bool> grid_;
};

bool IsWithin(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

bool IsUnder(const SceneObject& object, const SceneObject& top) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (above == &top) return true;
  }
  return false;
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

/// The places where the hero comes up to `place` from all round, and along its sides: where his
/// drawing just covers its drawing, and where ground just shows between the two.
struct Approach {
  std::string from;
  Vec2 direction{0, 0};
  Vec2 covering{0, 0};
  Vec2 clear{0, 0};
};

std::vector<Approach> ApproachesTo(const Place& place, const Picture& hero) {
  const float pixel = 1 / hero.PixelsPerUnit();
  std::vector<Approach> approaches;
  for (int step = 0; step < kDirections; ++step) {
    const float angle = 2 * kPi * static_cast<float>(step) / kDirections;
    const Vec2 out{std::cos(angle), std::sin(angle)};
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
                            start + out * (distance + (kTolerance + 1) * pixel)});
    }
  }
  return approaches;
}

/// Where the hero stands with his feet on `place`: its middle, and round it near its edge.
std::vector<Vec2> FeetOn(const Place& place) {
  constexpr float kNearTheEdge = 0.8f;
  std::vector<Vec2> places{place.middle};
  for (int step = 0; step < kDirections; step += 3) {
    const float angle = 2 * kPi * static_cast<float>(step) / kDirections;
    places.push_back(place.middle +
                     Vec2{std::cos(angle), std::sin(angle)} * place.half * kNearTheEdge);
  }
  return places;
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

class StandingPlacesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    session.options.display = Display::Offscreen;
    session.options.screenWidth = 540;
    session.options.screenHeight = 960;
  }

  static PlayerController& Player() { return PlayerController::Instance(); }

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

  /// The hero as drawn standing still, facing the way he does, on foot or riding as he is.
  const Picture& Hero() {
    const std::string key =
        fmt::format("{}{}", Player().isMount, Player().anim->Object().Scale().x);
    auto [cached, isNew] = heroes_.try_emplace(key);
    if (!isNew) return cached->second;
    // At the start of his idle clip he stands at rest, before he breathes in; it is held there
    // while it fades in.
    Animator& animator = *Player().anim->animator;
    const float speed = animator.Speed();
    animator.SetSpeed(0);
    animator.Play(NameOf(PlayerAnimation::Idle));
    session.Wait(kFadeSeconds);
    // The weapon in his hands is not part of him.
    Skeleton& skeleton = *Player().anim->skeleton;
    const std::vector<std::string> skins = skeleton.Skins();
    std::vector<std::string> unarmed = skins;
    std::erase_if(unarmed, [](const std::string& skin) { return skin.starts_with("wp/"); });
    skeleton.SetSkins(unarmed);
    const SceneObject& rig = Player().anim->Object();
    cached->second = Picture::Drawn(Player().Position(), [&rig](const Drawable& drawable) {
      return IsUnder(drawable.Object(), rig);
    });
    skeleton.SetSkins(skins);
    animator.SetSpeed(speed);
    return cached->second;
  }

  /// Each pad drawn on the ground, with what acts while the figure stands on it.
  static std::vector<Place> Pads() {
    const std::vector<Collider*> zones = PadSizedZones();
    std::vector<Place> places;
    for (const SpriteRenderer* pad : DrawnPads()) {
      const Rect box = DrawnBox(*pad);
      std::vector<Collider*> own;
      for (Collider* zone : zones) {
        if (IsWithin(zone->Bounds(), box.Grown(0.06f))) own.push_back(zone);
      }
      Place& place = places.emplace_back();
      place.name = pad->Object().Path();
      place.middle = box.Centre();
      place.half = box.Size() / 2.f;
      place.picture = Picture::Drawn(place.middle,
                                     [pad](const Drawable& drawable) { return &drawable == pad; });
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
    place.picture = Picture::Drawn(
        place.middle, [&sprite](const Drawable& drawable) { return &drawable == &sprite; });
    ring.SetScale(scale);
    place.acts = std::move(acts);
    return place;
  }

  /// Where the hero's drawing just covers the place's, it acts; where ground just shows between
  /// the two, it does not.
  void ExpectActsWhereTheFigureCovers(const Place& place) {
    ASSERT_FALSE(place.picture.IsEmpty()) << place.name << " draws nothing";
    const Picture& hero = Hero();
    const std::string how = HowHeIsDrawn();
    const std::vector<Approach> approaches = ApproachesTo(place, hero);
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

  /// Wherever the hero stands on a pad, his feet on its drawing, no resource is in his reach: he
  /// would work it first.
  void ExpectNoResourceWithinReachOfAPad() {
    std::vector<std::pair<const Collider*, const Mineral*>> zones;
    for (Mineral* mineral : playtest::FindObject("Map")->FindAll<Mineral>()) {
      // One that has not appeared yet, such as a crop before its field is built, is not worked.
      if (!mineral->isAppear) continue;
      for (const Collider* zone : mineral->Object().FindAll<Collider>()) {
        if (zone->IsTrigger() && zone->IsActiveAndEnabled()) zones.emplace_back(zone, mineral);
      }
    }
    ASSERT_FALSE(zones.empty());
    const std::vector<Place> pads = Pads();
    std::set<std::string> reported;
    ForEachFigure([&] {
      const Collider& figure = *Player().figure;
      const Collider& reach = *Player().reach;
      for (const Place& pad : pads) {
        for (const Vec2 at : FeetOn(pad)) {
          const std::vector<Collider*> byFigure = Physics::OverlapShape(figure.GetShape(), at);
          const std::vector<Collider*> byReach = Physics::OverlapShape(reach.GetShape(), at);
          for (const auto& [zone, mineral] : zones) {
            const bool isInReach =
                (zone->Senses(figure) && std::ranges::count(byFigure, zone) > 0) ||
                (zone->Senses(reach) && std::ranges::count(byReach, zone) > 0);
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

  std::unordered_map<std::string, Picture> heroes_;
};

TEST_F(StandingPlacesTest, EverySitePadAndLandPadActsWhereverTheFigureCoversIt) {
  StartWithEverythingOpen();
  for (Ship* ship : World().ships.All()) ship->SetupTut();
  session.Wait(1);
  ExpectPadsApart();
  ExpectNoResourceWithinReachOfAPad();
  ExpectPadsAreTheirZones(20);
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
  Start({fmt::format("quest {}", place.quest), fmt::format("land {}", place.land)});
  session.Wait(2);
  if (playtest::FindObject("DailyRewardWindow")) finger.Tap("DailyRewardWindow/close");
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

}  // namespace
}  // namespace game
