#include "ads/stations/offer_stations.h"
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

}  // namespace
}  // namespace game
