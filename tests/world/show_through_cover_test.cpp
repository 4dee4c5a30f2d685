// The hero never goes out of sight: wherever a building, or a card or button of the world, lies
// in front of his figure, his pixels still show, as a player at 540×960 sees them; and a card or
// button that he stands at is not lost under him either.

#include <set>

#include "core/ui/hud_cover.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "quests/chest/chest.h"
#include "support/drawn_hero.h"
#include "world/buildings/building.h"
#include "world/buildings/item_require.h"
#include "world/land/group_cloud.h"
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
/// The longest that an advert runs.
constexpr double kAdvertSeconds = 6;
/// How far the hero stands aside of a card at the most, by steps, where he cannot stand under it.
constexpr float kFarthestAside = 1;
constexpr float kStepAside = 0.05f;
/// How far off a place he may be pushed and still stand there.
constexpr float kBodyPush = 0.3f;

const Color kBlack = Color::Hex(0x000000);

float Difference(const Color& a, const Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool IsUnderACloud(Vec2 place) {
  for (const Cloud* cloud : Scenes::Active().FindAll<Cloud>()) {
    const auto* look = cloud->Object().Find<SpriteRenderer>();
    const std::optional<Rect> drawn = look ? look->LocalBounds() : std::nullopt;
    if (cloud->Object().IsActive() && drawn &&
        cloud->Object().World().Apply(*drawn).Contains(place)) {
      return true;
    }
  }
  return false;
}

class ShowThroughCoverTest : public PictureTest {
 protected:
  /// Puts the hero down at `feet`, once the camera has caught up with him and nothing that came
  /// up on its own lies over the world.
  void StandAt(Vec2 feet) {
    Player().Object().SetPosition(feet);
    // As with one who walked there: the cards that keep clear of the HUD move with the camera.
    session.Wait(kCameraCatchesUp);
    EXPECT_TRUE(session.TryWaitUntil([] { return Time::Scale() > 0; }, kAdvertSeconds));
    PanelManager::Instance().panelContainer->DestroyChildren();
    session.Step();
  }

  static Keep IsHim() {
    const SceneObject& rig = Player().anim->Object();
    return [&rig](const Drawable& drawable) { return IsUnder(drawable.Object(), rig); };
  }

  /// What is drawn opaque where only what `keep` keeps is drawn.
  struct Opaque {
    std::vector<std::pair<int, int>> pixels;
    Bitmap overBlack;

    float Share(std::size_t count) const {
      return pixels.empty() ? 0 : static_cast<float>(count) / static_cast<float>(pixels.size());
    }
  };

  static Opaque OpaqueOf(Vec2 anchor, const Keep& keep) {
    Opaque opaque{{}, Captured(anchor, keep, kBlack)};
    const Bitmap overWhite = Captured(anchor, keep, Color::Hex(0xffffff));
    for (int y = 0; y < overWhite.height; ++y) {
      for (int x = 0; x < overWhite.width; ++x) {
        if (1 - Difference(overWhite.At(x, y), opaque.overBlack.At(x, y)) >= kOpaque) {
          opaque.pixels.emplace_back(x, y);
        }
      }
    }
    return opaque;
  }

  /// Puts the hero down at `feet`, and gives the share of his figure's opaque pixels that differ
  /// visibly from the same picture without him.
  float ShownShareAt(Vec2 feet) {
    StandAt(feet);
    const Opaque figure = OpaqueOf(feet, IsHim());
    const Bitmap with = Captured(feet, [](const Drawable&) { return true; }, kBlack);
    const Bitmap without = Captured(feet, std::not_fn(IsHim()), kBlack);
    return figure.Share(std::ranges::count_if(figure.pixels, [&](const auto& pixel) {
      return Difference(with.At(pixel.first, pixel.second),
                        without.At(pixel.first, pixel.second)) >= kVisible;
    }));
  }

  /// Stands the hero with his figure's middle at `middle`, or as near as he can stand from there
  /// along `away`, and expects that `card` shows as it is drawn alone and lies over little of him.
  /// False where he cannot stand there, or the card is not shown.
  bool AreBothSeen(const SceneObject& card, Vec2 middle, Vec2 away, const std::string& what) {
    const Vec2 under = middle - (Player().figure->Bounds().Centre() - Player().Position());
    Vec2 feet = under;
    while (Physics::IsBlocked(feet, Body()) && Distance(feet, under) < kFarthestAside) {
      feet += away * kStepAside;
    }
    // Not where a wall still holds his body off, nor out in the clouds beyond the shore.
    if (Physics::IsBlocked(feet, Body()) || IsUnderACloud(feet)) return false;
    StandAt(feet);
    if (!card.IsActive() || Distance(Player().Position(), feet) > kBodyPush) return false;
    const Opaque drawn = OpaqueOf(feet, Under(card));
    const Bitmap with = Captured(feet, [](const Drawable&) { return true; }, kBlack);
    const auto isSeen = [&](const auto& pixel) {
      const auto [x, y] = pixel;
      return Difference(with.At(x, y), drawn.overBlack.At(x, y)) < kVisible;
    };
    EXPECT_GE(drawn.Share(std::ranges::count_if(drawn.pixels, isSeen)), kShownShare)
        << "the hero hides " << what;
    // Nor does the card, drawn over him, hide him.
    const Opaque hero = OpaqueOf(feet, IsHim());
    const std::set<std::pair<int, int>> cards(drawn.pixels.begin(), drawn.pixels.end());
    const auto isUnderIt = [&cards](const auto& pixel) { return cards.contains(pixel); };
    EXPECT_LE(hero.Share(std::ranges::count_if(hero.pixels, isUnderIt)), 1 - kShownShare)
        << what << " lies over the hero";
    return true;
  }

  /// Where the hero can stand behind `building`: the first row from its foot up that has room
  /// for his body at each place across it, within what it draws.
  static std::vector<Vec2> PlacesBehind(const Building& building) {
    const float body = Body();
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
    // His figure's middle under the card's, unless that is out in the clouds beyond the shore.
    const Vec2 feet = middle - (figure.Bounds().Centre() - Player().Position());
    if (IsUnderACloud(feet)) continue;
    ++tested;
    EXPECT_GE(ShownShareAt(feet), kShownShare) << "the hero is hidden under " << name;
  }
  EXPECT_GE(tested, 5);
}

// Standing at a building, his figure where its button floats, he and the button are both seen:
// the button is there to be tapped, and the hero, shown through it, hid most of it.
TEST_F(ShowThroughCoverTest, ABuildingsButtonAndTheHeroStandingWhereItFloatsAreBothSeen) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  int tested = 0;
  for (const Building* building : World().buildings.All()) {
    if (!building->btnOpenPopup || !building->IsBuilt()) continue;
    const SceneObject& button = *building->btnOpenPopup;
    // As near as he can stand, out from the building.
    const Vec2 out{button.Position().x < building->Position().x ? -1.f : 1.f, 0};
    if (AreBothSeen(button, button.Position(), out, "the button of " + building->id)) ++tested;
  }
  EXPECT_GE(tested, 5);
}

// The same for the cost board over a site, which he stood behind: he hid what is still wanted.
TEST_F(ShowThroughCoverTest, ASitesBoardAndTheHeroBehindItAreBothSeen) {
  StartWithEverythingOpen();
  int tested = 0;
  for (const Building* building : World().buildings.All()) {
    if (!building->requireContainer || building->IsBuilt()) continue;
    const SceneObject& board = *building->requireContainer;
    const Vec2 middle =
        board.Get<RequireContainer>().gridNormal->Get<RectTransform>().WorldRect().Centre();
    if (AreBothSeen(board, middle, {0, 1}, "the board of " + building->id)) ++tested;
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
