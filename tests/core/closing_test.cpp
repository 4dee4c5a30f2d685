#include "combat/dungeon/map_manager.h"
#include "core/flow/scene_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A window that opens as the player steps up to something and closes as he leaves it.
struct ZoneWindow {
  const char* place;
  Vec2 offset;
  const char* window;
};

void PrintTo(const ZoneWindow& zone, std::ostream* out) { *out << zone.window; }

const ZoneWindow kZoneWindows[] = {
    {"dungeon_gate", {0, -0.9f}, "InDungeonPanel"},
    {"station_axe", {0, -0.8f}, "PanelBoostHarvest"},
    {"station_mount", {}, "PanelMount"},
};

/// Whatever ends the world while such a window is open takes the window with it, and nothing in
/// between may reach for what has already gone.
class ClosingTest : public GameTest, public testing::WithParamInterface<ZoneWindow> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start({"quest q_b_ship_lv1", "land land_rocks", "land land_farm"});
    const ZoneWindow& zone = GetParam();
    finger.WalkTo(playtest::FindObject(zone.place)->Position() + zone.offset);
    session.WaitUntil([&zone] { return playtest::FindObject(zone.window) != nullptr; },
                      zone.window);
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, ClosingTest, testing::ValuesIn(kZoneWindows),
                         [](const auto& info) { return std::string(info.param.window); });

TEST_P(ClosingTest, QuittingCountsNothing) {
  session.Quit();
  EXPECT_EQ(Errors(), "");
}

TEST_P(ClosingTest, LeavingTheWorldCountsNothing) {
  SceneController::Instance().LoadScene(kDungeonScene);
  session.WaitUntil([] { return Scenes::ActiveName() == kDungeonScene; }, "the dungeon");
  session.WaitUntil([] { return MapManager::Instance().IsReady(); }, "its rooms");
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game
