/*
 * Opens the dungeon entry window in a running session and checks how the saved count of free
 * entries is spent and refilled. The tests go through OpenEntry, then act on the panel or the
 * clock and read the count from the save.
 */
#include "combat/dungeon/map_manager.h"
#include "combat/dungeon_windows/dungeon_panels.h"
#include "core/flow/scene_controller.h"
#include "core/ui/panel_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class DungeonWindowsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start({"quest q_e_dungeon", "land land_farm"});
  }

  SceneObject& OpenEntry() {
    // The wait of a second gives the window time to appear before it is looked up, since the
    // result is dereferenced.
    OpenWindow(&PanelManager::panelGetInDun);
    session.Wait(1);
    return *playtest::FindObject("InDungeonPanel");
  }
};

TEST_F(DungeonWindowsTest, ASecondTapOnTheWayInSpendsNoSecondEntry) {
  // Both taps may arrive before the window has gone.
  auto& entry = OpenEntry().Get<InDungeonPanel>();
  entry.OnClickBtn();
  entry.OnClickBtn();
  session.WaitUntil([] { return Scenes::ActiveName() == kDungeonScene; }, "the dungeon");
  session.WaitUntil([] { return MapManager::Instance().IsReady(); }, "its rooms");
  // A full count is two, so one left means that a single entry was spent.
  EXPECT_EQ(Saved().freeGetinDunCount, 1);
}

TEST_F(DungeonWindowsTest, AClosedEntryWindowRefillsNothingUntilItIsOpenedAgain) {
  OpenEntry();
  Saved().freeGetinDunCount = 0;
  finger.Tap("InDungeonPanel/close");
  session.WaitUntil([] { return !playtest::FindObject("InDungeonPanel"); }, "a closed window");
  // Seven hours pass with the window closed; the count stays at zero until reopening brings it
  // back to two.
  session.Pause(7 * 60 * 60);
  session.Wait(2);
  EXPECT_EQ(Saved().freeGetinDunCount, 0);
  OpenEntry();
  EXPECT_EQ(Saved().freeGetinDunCount, 2);
}

}  // namespace
}  // namespace game
