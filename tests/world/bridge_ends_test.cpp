// The ends of the bridges lead the hero onto the deck. A player who drags towards a bridge from a
// little above, below or beside its line, so that the hero as drawn comes to the drawn bridge, sees
// him slide onto the deck and cross it, not stop at a corner post; and on the way no part of his
// feet or his shadow lies over drawn water.

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "playtest/fixture.h"
#include "support/drawn_hero.h"

namespace game {
namespace {

/// How far beyond the end of the deck he sets off, and how long he may take to cross.
constexpr float kFromTheEnd = 1.5f;
constexpr double kLongestCrossing = 4;
/// How far inside the ends of its picture the deck is sure to be drawn.
constexpr float kOnTheDeck = 0.5f;
/// How many pixels of ground may show between his feet and the bridge for him to stand at it.
constexpr int kNearTheBridge = 12;
/// The offsets from the bridge's line that are tried, in units, and the turns of the drag from
/// along the bridge, in degrees; those with which his feet would miss the bridge are left out.
constexpr float kWidestOffset = 2;
constexpr float kOffsetStep = 0.1f;
constexpr std::array kTurns{-20.f, 0.f, 20.f};
/// Of the ends of the bridges, and of the walks at them that his feet lead onto the drawn bridge.
constexpr std::size_t kLeastEnds = 16;
constexpr int kLeastWalks = 1000;

/// One end of a bridge, and the way along the deck from it to the other.
struct BridgeEnd {
  const SpriteRenderer* deck = nullptr;
  Vec2 at{0, 0};
  Vec2 inwards{0, 0};
  float length = 0;
};

/// Both ends of each bridge that is open, its deck lying along the longer side of its drawing.
std::vector<BridgeEnd> EndsOfTheBridges() {
  std::vector<BridgeEnd> ends;
  for (const SpriteRenderer* sprite : Scenes::Active().FindAll<SpriteRenderer>()) {
    const bool isBridge = sprite->sprite && sprite->sprite->name.starts_with("Nature/bridge") &&
                          !sprite->sprite->name.ends_with("_broken");
    if (!isBridge || !sprite->IsActiveAndEnabled()) continue;
    const Rect drawn = *sprite->LocalBounds();
    const Vec2 centre = sprite->Object().Position() + drawn.Centre();
    const bool isAcross = drawn.Size().x > drawn.Size().y;
    const Vec2 axis = isAcross ? Vec2{1, 0} : Vec2{0, 1};
    const float length = isAcross ? drawn.Size().x : drawn.Size().y;
    for (const float side : {-1.f, 1.f}) {
      ends.push_back({sprite, centre + axis * side * length / 2.f, -axis * side, length});
    }
  }
  return ends;
}

class BridgeEndsTest : public PictureTest {
 protected:
  /// How a walk over a bridge went: the first place where his feet lay over water, if any, and
  /// whether he crossed.
  struct Crossing {
    std::optional<Vec2> wet;
    bool hasCrossed = false;
  };

  /// Walks him along `heading` from `start` until he has crossed from `end`, or stops trying.
  /// None when an advert or a window that he opened on the way cuts the walk short.
  std::optional<Crossing> Cross(const BridgeEnd& end, Vec2 start, Vec2 heading,
                                const Picture& water) {
    Crossing crossing;
    const bool isWhole = WalkFrom(start, heading, kLongestCrossing, [&](Vec2, Vec2 at) {
      if (!crossing.wet && Feet().Overlaps(at, water)) crossing.wet = at;
      crossing.hasCrossed = Dot(at - end.at, end.inwards) > end.length;
      return crossing.hasCrossed;
    });
    if (!isWhole) return std::nullopt;
    return crossing;
  }

  /// Whether something other than an edge, such as a brazier, stands on the straight way: the shore
  /// and fences are lines.
  static bool IsInTheWay(Vec2 from, Vec2 to) {
    const int steps = Truncate(std::ceil(Distance(from, to) / Body()));
    for (int step = 0; step <= steps; ++step) {
      const Vec2 at = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
      for (const Collider* collider : ObstaclesAt(at)) {
        if (collider->GetShape().kind != Shape::Kind::Chain) return true;
      }
    }
    return false;
  }

  /// Whether he looks to stand at the drawn bridge at `at`, a little above, below or beside its
  /// line: his figure overlaps it, and his feet come near it.
  bool IsAtTheBridge(Vec2 at, const Picture& bridge) {
    return Hero().Overlaps(at, bridge) && Feet().Touches(at, bridge, kNearTheBridge);
  }

  /// Walks him at `end` from each offset and turn at which he would come to the drawn bridge
  /// there. Returns how many walks were made.
  int ExpectLedOnto(const BridgeEnd& end) {
    const Vec2 across{-end.inwards.y, end.inwards.x};
    const SpriteRenderer* deck = end.deck;
    const TileMap* ground = Scenes::Active().FindAll<TileMap>().front();
    const auto keepGround = [deck, ground](const Drawable& drawable) {
      return &drawable == deck || &drawable == ground;
    };
    const Vec2 middle = end.at + end.inwards * end.length / 2.f;
    const Picture bridge = Picture::Opaque(middle, Only(*deck));
    const Picture water = Picture::Water(middle, keepGround);
    int walks = 0;
    for (float offset = -kWidestOffset; offset <= kWidestOffset; offset += kOffsetStep) {
      const Vec2 start = end.at - end.inwards * kFromTheEnd + across * offset;
      if (Physics::IsBlocked(start, Body())) continue;
      for (const float turn : kTurns) {
        const float angle = Radians(turn);
        const Vec2 heading = end.inwards * std::cos(angle) + across * std::sin(angle);
        // Where he would come onto the deck if nothing turned him.
        const Vec2 onTheDeck = start + heading * ((kFromTheEnd + kOnTheDeck) / std::cos(angle));
        Player().ChangePose(heading);
        if (!IsAtTheBridge(onTheDeck, bridge) || IsInTheWay(start, onTheDeck)) continue;
        const std::optional<Crossing> crossing = Cross(end, start, heading, water);
        if (!crossing) continue;
        ++walks;
        EXPECT_TRUE(crossing->hasCrossed) << fmt::format(
            "dragged from ({:.2f}, {:.2f}) along ({:.2f}, {:.2f}), the hero does not cross the "
            "bridge from its end at ({:.2f}, {:.2f}); he stands at ({:.2f}, {:.2f})",
            start.x, start.y, heading.x, heading.y, end.at.x, end.at.y,
            playtest::PlayerPosition().x, playtest::PlayerPosition().y);
        EXPECT_FALSE(crossing->wet) << fmt::format(
            "dragged from ({:.2f}, {:.2f}) along ({:.2f}, {:.2f}), the hero's feet lie over water "
            "at ({:.2f}, {:.2f})",
            start.x, start.y, heading.x, heading.y, crossing->wet->x, crossing->wet->y);
      }
    }
    return walks;
  }
};

TEST_F(BridgeEndsTest, EachBridgeEndLeadsTheHeroOntoTheDeck) {
  StartSettled({"quest end", "land land_rocks", "land land_farm", "land land_red_forest",
                "land land_ores", "land land_grove"},
               3);
  // He is drawn facing either way before he walks, which takes a while.
  for (const float side : {-1.f, 1.f}) {
    Player().ChangePose({side, 0});
    Hero();
    Feet();
  }
  const std::vector<BridgeEnd> ends = EndsOfTheBridges();
  EXPECT_GE(ends.size(), kLeastEnds);
  int walks = 0;
  for (const BridgeEnd& end : ends) walks += ExpectLedOnto(end);
  EXPECT_GE(walks, kLeastWalks);
}

}  // namespace
}  // namespace game
