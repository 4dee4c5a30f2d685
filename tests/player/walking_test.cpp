#include <gmock/gmock.h>

#include "core/ui/ui_window.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/physics.h"
#include "engine/render/tile_map.h"
#include "player/player_test.h"
#include "playtest/fixture.h"
#include "playtest/stall_watch.h"
#include "scenes/buildings/building_content.h"

namespace game {
namespace {

using testing::IsEmpty;

/// Between starting points, in units.
constexpr float kSpacing = 2;
constexpr int kDirections = 8;
/// The longest a straight line is held.
constexpr double kLineSeconds = 6;
constexpr double kAdvertSeconds = 6;
constexpr int kTries = 3;

/// Steers the player in straight lines in all directions from points all over the land that he can
/// reach, and fails where a spot holds him.
class WalkingTest : public PlayerTest, public testing::WithParamInterface<const char*> {
 protected:
  std::vector<std::string> WalkEverywhere() {
    const Rect area = Scenes::Active().FindAll<TileMap>().front()->Map().Bounds();
    const Vec2 home = playtest::PlayerPosition();
    std::vector<std::string> stalls;
    for (float x = area.min.x + kSpacing / 2; x < area.max.x; x += kSpacing) {
      for (float y = area.min.y + kSpacing / 2; y < area.max.y; y += kSpacing) {
        if (!CanStartAt(home, {x, y})) continue;
        for (int turn = 0; turn < kDirections; ++turn) {
          const float angle = 2 * kPi * static_cast<float>(turn) / kDirections;
          const Line line = WalkLine({x, y}, {std::cos(angle), std::sin(angle)});
          if (line.stall) stalls.push_back(fmt::format("from ({}, {}): {}", x, y, *line.stall));
        }
      }
    }
    return stalls;
  }

 private:
  struct Line {
    std::optional<std::string> stall;
    /// By an advert or a window, which the player dismisses before he walks it again.
    bool isCut = false;
  };

  static bool CanStartAt(Vec2 home, Vec2 point) {
    NavGrid& grid = *NavGrid::Current();
    if (!grid.IsWalkable(point) || Physics::IsBlocked(point, 1)) return false;
    const std::vector<Vec2> way = grid.FindPath(home, point);
    return !way.empty() && Distance(way.back(), point) < 0.1f;
  }

  Line WalkLine(Vec2 start, Vec2 direction) {
    Line line;
    for (int tries = 0; tries < kTries; ++tries) {
      line = TryLine(start, direction);
      if (!line.isCut) return line;
      Dismiss();
    }
    ADD_FAILURE() << fmt::format("the line from ({}, {}) is always cut short", start.x, start.y);
    return line;
  }

  Line TryLine(Vec2 start, Vec2 direction) {
    Player().Object().SetPosition(start);
    playtest::StallWatch watch;
    Line line;
    Vec2 checkpoint = start;
    for (int frame = 1; frame <= kLineSeconds / playtest::Session::kFrame; ++frame) {
      line.isCut = Time::Scale() == 0 || !finger.Steer(direction);
      if (line.isCut) break;
      line.stall = watch.Check(direction);
      if (line.stall) break;
      // Standing at the water's edge, the line is over.
      if (frame % playtest::StallWatch::kFrames != 0) continue;
      if (Distance(std::exchange(checkpoint, playtest::PlayerPosition()), checkpoint) <
          playtest::StallWatch::kStill) {
        break;
      }
    }
    finger.Lift();
    return line;
  }

  /// Sits out an advert, and closes the window that a station where he stopped has opened.
  void Dismiss() {
    EXPECT_TRUE(session.TryWaitUntil([] { return Time::Scale() > 0; }, kAdvertSeconds));
    for (UIWindow* window : Scenes::Active().FindAll<UIWindow>()) {
      if (window->IsActiveAndEnabled() && !window->IsClosing()) window->Hide();
    }
    session.Wait(1);
  }
};

/// What the save holds in each of the worlds walked through.
std::vector<std::string> GivensOf(std::string_view world) {
  if (world == "Village") return {"quest q_b_market"};
  if (world == "ForgeSite") return {"quest q_b_forge", "land land_rocks"};
  if (world == "StorehouseSite") {
    return {"quest q_b_storage", "land land_rocks", "built market", "built mission_house"};
  }
  std::vector<std::string> givens{"quest end"};
  for (const char* land : {"land_rocks", "land_farm", "land_red_forest", "land_ores", "land_grove",
                           "grove_rockfall"}) {
    givens.push_back(fmt::format("land {}", land));
  }
  if (world == "EverySite") return givens;
  for (const auto& [id, info] : Content<BuildingContent>().buildings)
    givens.push_back("built " + id);
  return givens;
}

TEST_P(WalkingTest, NoSpotHoldsThePlayer) {
  for (const std::string& given : GivensOf(GetParam())) playtest::Give(session, given);
  session.Start();
  if (playtest::FindObject("DailyRewardWindow/close")) finger.Tap("DailyRewardWindow/close");
  session.Wait(8);
  EXPECT_THAT(WalkEverywhere(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WalkingTest,
                         testing::Values("Village", "ForgeSite", "StorehouseSite", "EverySite",
                                         "AllBuilt"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
