/*
 * Checks the picture itself: tests place drawables in the world, draw offscreen, and compare
 * single pixels or whole captures. Most squares are Sketch objects, whose drawing is a function
 * the test supplies. Seen runs a frame before it captures, so changes made beforehand are in the
 * picture, whereas IsBlank only captures and needs frames run first.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kBlack = Color::Hex(0x000000);
constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kGreen = Color::Hex(0x00ff00);
constexpr Color kBlue = Color::Hex(0x0000ff);

MATCHER_P(Looks, color, "") {
  *result_listener << arg.r << " " << arg.g << " " << arg.b;
  // Adds up the differences of the three channels, which allows for rounding of about 7 steps of
  // 255 in all. Alpha is not compared.
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.03f;
}

/// Draws whatever a test tells it to.
struct Sketch : Drawable {
  // Must be set before the first frame, as calling an empty std::function throws.
  std::function<void(Painter&)> draw;
  std::optional<Rect> clip;
  void Draw(Painter& painter) override { draw(painter); }
  std::optional<Rect> ChildClip() const override { return clip; }
};

// Four bytes per pixel, in the order red, green, blue, alpha. Channels are cut down to whole
// bytes, so 0.5 becomes 127.
Bitmap Filled(int side, Color color) {
  Bitmap bitmap{side, side};
  for (int i = 0; i < side * side; ++i) {
    for (const float channel : {color.r, color.g, color.b, color.a}) {
      bitmap.pixels.push_back(static_cast<std::uint8_t>(channel * 255));
    }
  }
  return bitmap;
}

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { options.display = Display::Offscreen; }

  static SceneObject& World() { return Scenes::Active(); }

  static Sketch& AddSquare(SceneObject& parent, Vec2 position, Color color, float side = 4) {
    Sketch& square = parent.AddChild("square", position).Add<Sketch>();
    // Captures by value, since the function is called long after the parameters are gone. The
    // default side of 4 reaches 2 to every side, enough for squares placed a little apart all to
    // cover the origin.
    square.draw = [=](Painter& painter) { painter.FillRect(Rect().Grown(side / 2), color); };
    return square;
  }

  Color Seen(Vec2 position = {0, 0}) {
    RunFrames();
    const Vec2 pixel = Camera::WorldToScreen(position);
    // Screen positions count upwards from the bottom and the rows of the capture downwards from
    // the top, hence the subtraction.
    return Screen::Capture().At(Truncate(pixel.x), Truncate(Screen::Size().y - pixel.y));
  }

  static bool IsBlank() {
    const Bitmap picture = Screen::Capture();
    // An opaque black pixel has exactly three zero bytes, its alpha being 255. Any colour lowers
    // the count.
    return std::count(picture.pixels.begin(), picture.pixels.end(), 0) ==
           picture.width * picture.height * 3;
  }
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenFeet) {
  // All three squares cover the origin. Red stands lower than green and so lies in front, while
  // blue stands lowest of all but cannot leave its layer, however high its order.
  AddSquare(World(), {0, -1}, kRed);
  Sketch& behind = AddSquare(World(), {0, 1}, kGreen);
  Sketch& flat = AddSquare(World(), {0, -1.5f}, kBlue);
  flat.layer = Layer::Ground;
  flat.order = 9;
  EXPECT_THAT(Seen(), Looks(kRed));
  // Order counts before feet, so green now comes to the front although it stands higher.
  behind.order = 1;
  EXPECT_THAT(Seen(), Looks(kGreen));
  behind.SetEnabled(false);
  EXPECT_THAT(Seen(), Looks(kRed));
}

TEST_F(DrawingTest, GroupIsOneItemUnlessAMemberTakesAnotherLayer) {
  SceneObject& group = World().AddChild("group", {0, 1});
  group.Add<SortingGroup>();
  AddSquare(group, {0, -2}, kRed);
  Sketch& last = AddSquare(group, {0, 0}, kGreen);
  // Within the group the later member lies on top, though red stands lower.
  EXPECT_THAT(Seen(), Looks(kGreen));
  // Blue at 0 lies in front of the whole group, which is sorted by its own place at 1, even though
  // its red member stands at -1.
  AddSquare(World(), {0, 0}, kBlue);
  EXPECT_THAT(Seen(), Looks(kBlue));
  // The member with a layer of its own is sorted outside the group but still fades with it: half
  // green over blue.
  last.layer = Layer::Overlay;
  group.alpha = 0.5f;
  EXPECT_THAT(Seen(), Looks(Color{0, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, ADrawableShowsThroughWhatLiesInFrontOfItAtItsThroughAlpha) {
  Sketch& behind = AddSquare(World(), {0, 1}, kRed);
  Sketch& front = AddSquare(World(), {0, -1}, kGreen);
  Sketch& overlay = AddSquare(World(), {0, 0}, kBlue);
  overlay.layer = Layer::Overlay;
  EXPECT_THAT(Seen(), Looks(kBlue));
  // Red is hidden by green and by the overlay. At half alpha it mixes with what is finally seen,
  // blue, and green has no part in the result.
  behind.throughAlpha = 0.5f;
  EXPECT_THAT(Seen(), Looks(Color{0.5f, 0, 0.5f}));
  // Where nothing covers it, it looks as it always does.
  front.SetEnabled(false);
  overlay.SetEnabled(false);
  EXPECT_THAT(Seen(), Looks(kRed));
}

TEST_F(DrawingTest, ScreenGroupLiesOverTheWorldAndClipsNest) {
  SceneObject& canvas = World().AddChild("canvas", Screen::Size() / 2.f);
  canvas.Add<ScreenGroup>();
  // With a side of 0 it draws nothing itself and serves only to clip its children.
  Sketch& outer = AddSquare(canvas, {0, 0}, kRed, 0);
  outer.clip = Rect{{0, 0}, {100, 100}};
  Sketch& inner = AddSquare(outer.Object(), {0, 0}, kRed, 400);
  inner.clip = Rect{{50, -100}, {200, 200}};
  // Shows only where both clips meet, x from 50 to 100 and y from 0 to 100. The check below the
  // middle falls under the outer clip's lower edge, so the world shows there although the inner
  // clip reaches down to -100.
  AddSquare(inner.Object(), {0, 0}, kGreen, 400);
  AddSquare(World(), {0, 0}, kBlue, 8).layer = Layer::Overlay;
  EXPECT_THAT(Seen({0.5f, 1}), Looks(kRed));
  EXPECT_THAT(Seen({1.5f, 1}), Looks(kGreen));
  EXPECT_THAT(Seen({1.5f, -1}), Looks(kBlue));
  // Now the two clips have no part in common, so green is gone and the red square, clipped by the
  // outer one alone, is seen.
  inner.clip = Rect{{150, 0}, {200, 200}};
  EXPECT_THAT(Seen({1.5f, 1}), Looks(kRed));
}

TEST_F(DrawingTest, ADrawableIsSeenWhereverItsObjectIsMoved) {
  SceneObject& first = World().AddChild("first");
  SceneObject& second = World().AddChild("second");
  SceneObject& square = AddSquare(first, {0, 0}, kRed).Object();
  AddSquare(first, {0, 0}, kBlue).Object().Destroy();
  EXPECT_THAT(Seen(), Looks(kRed));
  // The square leaves its first parent before that is destroyed, so it must live on and still be
  // drawn.
  square.SetParent(second);
  square.SetSiblingIndex(0);
  first.Destroy();
  EXPECT_THAT(Seen(), Looks(kRed));
  // Moves a whole branch, after which a child may still be removed from it and another added.
  second.SetParent(World().AddChild("outer"));
  square.Destroy();
  AddSquare(second, {0, 0}, kGreen);
  EXPECT_THAT(Seen(), Looks(kGreen));
}

TEST_F(DrawingTest, SpritesAndGlyphsShareADrawCallAndTheUnseenTakeNone) {
  SceneObject& forest = World().AddChild("forest");
  for (int i = 0; i < 500; ++i) {
    // Twenty columns and 25 rows, half a unit apart, fill x from -5 to 4.5 and y from -6 to 6. Two
    // pictures alternate, so they must share a texture to be drawn in one call.
    forest.AddChild("one", Vec2(i % 20 - 10, i / 20 - 12) / 2.f)
        .Add<SpriteRenderer>(i % 2 ? "Prop/Coin" : "Fx/leaf");
  }
  Sketch& glyph = AddSquare(World(), {0, 0}, kRed);
  glyph.draw = [](Painter& painter) {
    painter.DrawRect(painter.Cached(1, [] { return Filled(8, kRed); }), Rect().Grown(1));
  };
  RunFrames();
  Screen::Draw();
  EXPECT_EQ(Screen::DrawCalls(), 1);
  glyph.SetEnabled(false);
  // Moves every sprite out of view to the right; with the glyph off too, nothing is left to draw.
  forest.SetPosition({20, 0});
  Screen::Draw();
  EXPECT_EQ(Screen::DrawCalls(), 0);
}

TEST_F(DrawingTest, CachedPicturesSurviveAFullCacheAndAResize) {
  AddSquare(World(), {0, 0}, kRed).draw = [](Painter& painter) {
    for (int key = 0; key < 20; ++key) {
      // Only the first picture is red. If a later one took its place in the cache before it was
      // drawn, the middle would turn green.
      const auto render = [key] { return Filled(400, key == 0 ? kRed : kGreen); };
      painter.DrawRect(painter.Cached(key, render), Rect::Around({key ? 2 : 0, 0}, {1, 1}));
    }
    painter.DrawRect(painter.Streamed(Filled(4, kBlue)), Rect::Around({-4, -8}, {1, 1}));
  };
  for (const int width : {540, 900}) {
    // Both sizes have the same proportions, so the points checked stay where they are in the view.
    Screen::Resize(width, width * 16 / 9);
    EXPECT_THAT(Seen(), Looks(kRed));
    EXPECT_THAT(Seen({2, 0}), Looks(kGreen));
    EXPECT_THAT(Seen({-4, -8}), Looks(kBlue));
  }
}

TEST_F(DrawingTest, TilesLeaveNoSeamsAtAnyZoom) {
  // A copy, so the changes below do not reach the loaded map.
  TiledMap map = TiledMap::Get("maps/world.tmx");
  const auto opaque = std::find_if(map.tiles.begin() + 1, map.tiles.end(), [](const MapTile& tile) {
    return tile.frames.front().sprite->isOpaque;
  });
  ASSERT_NE(opaque, map.tiles.end());
  map.layers.resize(1);
  // Every cell gets the same opaque tile, which leaves seams as the only places where the
  // background could show.
  for (MapCell& cell : map.layers[0].cells) cell = {static_cast<int>(opaque - map.tiles.begin())};
  World().AddChild("map").Add<TileMap>(map);
  Camera& camera = Spawn<Camera>();
  // The odd offset and width make the edges of tiles fall between pixels, where seams would
  // appear.
  camera.Object().SetPosition(map.Bounds().Centre() + 0.123f);
  camera.width = 13.37f;
  RunFrames();
  const Bitmap onBlack = Screen::Capture();
  camera.background = Color();
  // Another background must not change a single byte. EXPECT_TRUE keeps a failure from printing
  // both pictures.
  EXPECT_TRUE(onBlack.pixels == Screen::Capture().pixels);
}

TEST_F(DrawingTest, ParticlesBurstOrLoopUntilStopped) {
  auto& burst = World().AddChild("burst").Add<ParticleSystem>("puff");
  auto& loop = World().AddChild("loop").Add<ParticleSystem>("smoke");
  RunFrames();
  EXPECT_TRUE(IsBlank());
  burst.Play();
  RunSeconds(0.1);
  EXPECT_FALSE(IsBlank());
  ASSERT_TRUE(RunUntil([&] { return !burst.IsPlaying(); }, 2));
  loop.Play();
  RunSeconds(10);
  // Stopping ends only the supply: particles already alive are still seen a frame later, and
  // IsPlaying stays true until the last has gone.
  loop.Stop();
  RunFrames();
  EXPECT_FALSE(IsBlank());
  ASSERT_TRUE(RunUntil([&] { return !loop.IsPlaying(); }, 3));
  EXPECT_TRUE(IsBlank());
}

TEST_F(DrawingTest, TrailStaysBehindAndFades) {
  auto& trail = Spawn<TrailRenderer>();
  // Lets the trail begin at the origin, so that the jump to 4 leaves a line across x = 3.
  RunFrames();
  trail.Object().SetPosition({4, 0});
  EXPECT_GT(Seen({3, 0}).r, 0.5f);
  RunSeconds(trail.seconds + 0.1);
  EXPECT_THAT(Seen({3, 0}), Looks(kBlack));
}

TEST_F(DrawingTest, MissingArtCountsOnceAndDrawsNothing) {
  for (int i = 0; i < 2; ++i) {
    World().AddChild("sprite").Add<SpriteRenderer>("No/such");
    World().AddChild("effect").Add<ParticleSystem>("no_such", true);
  }
  RunFrames();
  EXPECT_TRUE(IsBlank());
  // Four objects ask for art that does not exist, but with only two different names between them.
  EXPECT_EQ(TakeFailureCount(), 2);
}

}  // namespace
}  // namespace engine
