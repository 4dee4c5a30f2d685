#include "ads/stations/offer_stations.h"
#include "core/ui/ui_window.h"
#include "engine/input/input.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/screen.h"
#include "player/player_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

class StationTest : public GameTest {};

TEST_F(StationTest, ASecondSetUpDuringTheRestKeepsItsEnd) {
  Start({"quest q_c_wheat_20", "land land_rocks", "land land_farm", "tickets 1"});
  auto& station = playtest::FindObject("station_axe")->Get<AdsAxe>();
  station.OnClickBtn();
  ASSERT_TRUE(station.isCounting);

  session.Pause(60);
  station.SetupTut();
  EXPECT_TRUE(station.isCounting);
  session.Pause(4 * 60 + 5);
  session.Wait(2);
  EXPECT_FALSE(station.isCounting);
  EXPECT_TRUE(playtest::FindObject("station_axe/prize"));
}

/// The stations whose offer opens in a window as the player stops at them, a way past each that
/// nothing else stands in, and how far past the station it runs before the shore or a haystack
/// ends it.
struct OfferStationCase {
  const char* station;
  const char* window;
  Vec2 way;
  float room;
};
constexpr OfferStationCase kOfferStations[] = {
    {"station_axe", "PanelBoostHarvest", {0, 1}, 2.5f},
    {"station_pickaxe", "PanelBoostHarvest", {-1, 0}, 3},
    {"station_scythe", "PanelBoostHarvest", {0, 1}, 2.5f},
    {"station_mount", "PanelMount", {1, 0}, 2.2f}};

class OfferStationTest : public StationTest {
 protected:
  /// Where a walk along `way` starts: a little aside, so that it passes through the station's
  /// zone beside the stand.
  static Vec2 Approach(Vec2 station, Vec2 way) {
    return station - 3.f * way + 0.6f * Vec2(way.y, -way.x);
  }
  /// How far along `way` the player has come from `from`.
  static float Along(Vec2 from, Vec2 way) { return Dot(playtest::PlayerPosition() - from, way); }
  /// Of the screen, from its bottom left: below any offer window and clear of the HUD's buttons.
  static constexpr Vec2 kFreeShare{0.5f, 0.16f};
  static constexpr double kWalkSeconds = 2;
  /// He walks 10 units in those seconds, from 3 before the station: unless something holds him up
  /// for more than a moment, he comes as far as the way's room.

  /// What an earlier case left open, so that each case stands alone.
  void CloseWindows() {
    for (UIWindow* window : Scenes::Active().FindAll<UIWindow>()) {
      if (window->IsActiveAndEnabled() && !window->IsClosing()) window->Hide();
    }
    session.Wait(1);
  }

  /// Puts the finger down below the window and holds it pushed along `way`, without moving it
  /// again, as a hand holds still.
  void Push(Vec2 way) {
    const Vec2 from = kFreeShare * Screen::Size();
    Input::Press(from);
    session.Step();
    Input::Move(from + way * kFreeShare.y * Screen::Size().y / 2.f);
    session.Step();
  }
};

TEST_F(OfferStationTest, APlayerWhoWalksPastIsOfferedNothingAndOneWhoStopsWalksOnFreely) {
  Start({"quest q_c_wheat_20", "land land_rocks", "land land_farm", "tickets 0"});
  session.Wait(8);
  for (const auto& [name, window, way, room] : kOfferStations) {
    SCOPED_TRACE(name);
    CloseWindows();
    const Vec2 station = playtest::FindObject(name)->Position();
    PlayerController::Instance().Object().SetPosition(Approach(station, way));
    session.Step();
    Push(way);
    bool wasShown = false;
    for (int frame = 0; frame < kWalkSeconds / playtest::Session::kFrame; ++frame) {
      wasShown |= playtest::FindObject(window) != nullptr;
      session.Step();
    }
    EXPECT_FALSE(wasShown) << "the offer opened as he walked past";
    EXPECT_GT(Along(station, way), room);
    Input::Release();
    session.Wait(1);

    // He stops as soon as his figure is at it: the offer opens, and his next drag walks him out of
    // it.
    const auto& zone = playtest::FindObject(std::string(name) + "/zone")->Get<TriggerRelay>();
    PlayerController::Instance().Object().SetPosition(Approach(station, way));
    session.Step();
    Push(way);
    session.WaitUntil([&zone] { return zone.IsOccupied(); }, "the station", kWalkSeconds);
    Input::Release();
    EXPECT_TRUE(session.TryWaitUntil([&] { return playtest::FindObject(window); }, 1));
    session.Wait(1);
    ASSERT_TRUE(playtest::FindObject(window));
    const Vec2 stop = playtest::PlayerPosition();
    Push(way);
    session.Wait(kWalkSeconds);
    Input::Release();
    session.Wait(1);
    EXPECT_GT(Along(stop, way), room);
    EXPECT_FALSE(playtest::FindObject(window));
  }
}

}  // namespace
}  // namespace game
