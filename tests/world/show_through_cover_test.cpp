// The hero never goes out of sight: wherever a building, or a card or button of the world, lies
// in front of his figure, his pixels still show, as a player at 540×960 sees them.

#include "core/ui/hud_cover.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "quests/chest/chest.h"
#include "support/drawn_hero.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// How far apart the rows behind a building are, from its foot up.
constexpr float kRowStep = 0.5f;
/// Across a building, the shares of its width at which the hero stands behind it.
constexpr std::array kAcross{0.25f, 0.5f, 0.75f};
/// How far before the hero a chest lands.
constexpr float kChestAhead = 1.2f;
/// How much a channel of a pixel changes, at the least, where he shows.
constexpr float kVisible = 0.1f;
/// The share of his figure's opaque pixels that must show; his outline's faint edge may not.
constexpr float kShownShare = 0.75f;
/// The least alpha of what he draws opaque.
constexpr float kOpaque = 0.9f;
constexpr double kCameraCatchesUp = 1.5;

float Difference(const Color& a, const Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class ShowThroughCoverTest : public PictureTest {
 protected:
  /// Puts the hero down at `feet`, and gives the share of his figure's opaque pixels that differ
  /// visibly from the same picture without him.
  float ShownShareAt(Vec2 feet) {
    Player().Object().SetPosition(feet);
    // Once the camera has caught up with him, as it has with one who walked there: the cards that
    // keep clear of the HUD move with it.
    session.Wait(kCameraCatchesUp);
    // The windows that come up on their own lie over all the world.
    PanelManager::Instance().panelContainer->DestroyChildren();
    session.Step();
    const SceneObject& rig = Player().anim->Object();
    const auto isHim = [&rig](const Drawable& drawable) { return IsUnder(drawable.Object(), rig); };
    const Color black = Color::Hex(0x000000);
    const Color white = Color::Hex(0xffffff);
    const Bitmap aloneOverBlack = Captured(feet, isHim, black);
    const Bitmap aloneOverWhite = Captured(feet, isHim, white);
    const Bitmap with = Captured(feet, [](const Drawable&) { return true; }, black);
    const Bitmap without = Captured(feet, std::not_fn(isHim), black);
    int figure = 0;
    int shown = 0;
    for (int y = 0; y < with.height; ++y) {
      for (int x = 0; x < with.width; ++x) {
        if (1 - Difference(aloneOverWhite.At(x, y), aloneOverBlack.At(x, y)) < kOpaque) continue;
        ++figure;
        if (Difference(with.At(x, y), without.At(x, y)) >= kVisible) ++shown;
      }
    }
    return figure == 0 ? 0 : static_cast<float>(shown) / static_cast<float>(figure);
  }

  /// Where the hero can stand behind `building`: the first row from its foot up that has room
  /// for his body at each place across it, within what it draws.
  static std::vector<Vec2> PlacesBehind(const Building& building) {
    const float body = Player().Object().Get<Collider>().GetShape().radius;
    const Rect drawn = Drawn(building);
    for (float y = building.Position().y + kRowStep; y < drawn.max.y; y += kRowStep) {
      std::vector<Vec2> places;
      for (const float across : kAcross) {
        const Vec2 place{Lerp(drawn.min.x, drawn.max.x, across), y};
        if (!Physics::IsBlocked(place, body)) places.push_back(place);
      }
      if (!places.empty()) return places;
    }
    return {};
  }
};

TEST_F(ShowThroughCoverTest, TheHeroShowsBehindEveryBuilding) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  int tested = 0;
  for (const Building* building : World().buildings.All()) {
    if (!building->buildObj || !building->buildObj->IsActive()) continue;
    for (const Vec2 place : PlacesBehind(*building)) {
      ++tested;
      EXPECT_GE(ShownShareAt(place), kShownShare)
          << "the hero is hidden behind " << building->id << " at " << place.x << ", " << place.y;
    }
  }
  EXPECT_GE(tested, 10);
}

TEST_F(ShowThroughCoverTest, TheHeroShowsUnderTheCardsAndButtonsOfTheWorld) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  const Collider& figure = *Player().figure;
  // Where each card lies in the world, before the camera follows him off.
  std::vector<std::pair<std::string, Vec2>> cards;
  for (const WorldCard& card : ShownWorldCards()) {
    const SceneObject& canvas = card.canvas->Object();
    if (canvas.FindInParents<PlayerController>()) continue;
    cards.emplace_back(canvas.Path(), Camera::ScreenToWorld(card.pixels.Centre()));
  }
  int tested = 0;
  for (const auto& [name, middle] : cards) {
    // His figure's middle under the card's.
    const Vec2 feet = middle - (figure.Bounds().Centre() - Player().Position());
    ++tested;
    EXPECT_GE(ShownShareAt(feet), kShownShare) << "the hero is hidden under " << name;
  }
  EXPECT_GE(tested, 5);
}

TEST_F(ShowThroughCoverTest, TheHeroShowsOverTheChestThatLandedBeforeHim) {
  Start({"quest q_b_market"});
  session.Wait(8);
  const Vec2 start = Player().Position();
  Chest& chest = Chest::Spawn(std::make_shared<ChestData>(ChestData{.coinValue = 1}),
                              start + Vec2{0, -kChestAhead});
  session.Wait(1);
  const Rect drawn = chest.anim->Object().World().Apply(chest.anim->skeleton->RestBounds());
  // His feet just behind the chest's, so that it stands over his legs, and opens over him.
  for (const float behind : {0.1f, 0.3f}) {
    EXPECT_GE(ShownShareAt({drawn.Centre().x, chest.Position().y + behind}), kShownShare)
        << "the chest hides the hero, his feet " << behind << " behind it";
  }
}

}  // namespace
}  // namespace game
