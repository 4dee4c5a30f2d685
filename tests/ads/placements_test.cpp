/*
 * Follows a player's touches to advert placements and checks that the service logs an advert for
 * each. kRoutes holds the placements reached by fixed steps, and each becomes a test of its own:
 * Play runs the steps as scenario lines, then ExpectAdvert waits for the log. The bare field has a
 * separate test because its steps depend on where the crops stand.
 */
#include <gmock/gmock.h>

#include "player/resources/mineral.h"
#include "playtest/script.h"
#include "support/game_test.h"
#include "world/fields/building_resource.h"

namespace game {
namespace {

/// How a player comes to an advert, in the words of a scenario.
struct Route {
  const char* placement;
  std::vector<const char*> lines;
};

// GoogleTest finds this function by its argument's type and uses it to name the route in messages,
// instead of printing the bytes of the struct.
void PrintTo(const Route& route, std::ostream* out) { *out << route.placement; }

class PlacementTest : public GameTest {
 protected:
  void Play(const std::vector<const char*>& lines) {
    playtest::Script script(session, "");
    // Comes before the route's own lines, so that it is already given when one of them sets the
    // game going.
    script.Play("given tickets 0");
    for (const char* line : lines) script.Play(line);
  }
  void ExpectAdvert(const std::string& placement) {
    // An interstitial may have come and gone during a walk, so the service's log is asked.
    const auto wasShown = [&] {
      // Accepts either kind, as a route names its placement but not whether the advert is a
      // rewarded one or an interstitial.
      return WasLogged("REWARDED for " + placement) || WasLogged("INTER for " + placement);
    };
    session.WaitUntil(wasShown, "the advert " + placement, 20);
  }
};

class PlacementRouteTest : public PlacementTest, public testing::WithParamInterface<Route> {};

TEST_P(PlacementRouteTest, LeadsToItsAdvert) {
  Play(GetParam().lines);
  ExpectAdvert(GetParam().placement);
}

// The dungeon's entry and revival are played by the scenario dungeon_defeat.
const Route kRoutes[] = {
    {"axe_ad", {"given quest q_l_rocks", "walk station_axe 0 -0.8", "tap claim_advert"}},
    {"pickaxe_ad",
     {"given quest q_c_stone_10", "given land land_rocks", "walk station_pickaxe -1.5 0",
      "drag 0.5 0.3 0.6 0.3 0.25", "wait 1", "tap claim_advert"}},
    {"scythe_ad",
     {"given quest q_c_wheat_20", "given land land_farm", "walk station_scythe",
      "tap claim_advert"}},
    {"mount_pet_ad", {"given quest q_b_storage", "walk station_mount", "tap claim_advert"}},
    {"chest_ad",
     {"given quest q_b_market", R"(given {"lastChest": {"ismultiply": true, "coinValue": 9}})",
      "walk Props/Chest", "tap claim_advert"}},
    {"free_gem_ad",
     {"given quest q_b_market", R"(given {"showBtnShop": true})", "tap HomePanel/shop",
      "tap ShopPanel/claim", "wait 1", "tap ShopPanel/claim"}},
    {"reset_shop_daily",
     {"given quest q_b_market", R"(given {"showBtnShop": true})", "tap HomePanel/shop",
      "tap ShopPanel/refresh_advert"}},
    {"coin_ad",
     {"given quest q_l_rocks", "given built main_house", "walk main_house/door",
      "tap MainHouseWindow/coin_advert"}},
    {"give_resrource_ad",
     {"given quest q_b_storage", "given item Wood 200", "given item Rock 200",
      "walk storage_house/build_zone"}},
    {"take_resrource_ad",
     {"given quest q_b_plankFactory", "given built sawmill", "wait 10", "walk sawmill/build_zone"}},
    {"sell_r_ad",
     {"given quest q_cr_pickaxe", "given built market", "given item Wood 3", "walk market/door"}},
    {"close_market_ad",
     {"given quest q_b_storage", "given built market", "walk market/door",
      "tap MarketWindow/close"}},
    {"close_mainhouse_ad",
     {"given quest q_b_storage", "given built main_house", "walk main_house/door",
      "tap MainHouseWindow/close"}},
};

INSTANTIATE_TEST_SUITE_P(ByTouches, PlacementRouteTest, testing::ValuesIn(kRoutes));

TEST_F(PlacementTest, ABareFieldOffersAnAdvert) {
  // The explicit start is needed here because the field is looked up right after, before any walk.
  Play({"given quest q_c_potato_20", "given land land_farm", "given built potato_field", "start"});
  const auto& field = playtest::FindObject("potato_field")->Get<BuildingResource>();
  // Visits each crop so that the field is left bare. The advert is offered at the field itself,
  // hence the walk back to it.
  for (const Ref<Mineral>& crop : field.listMineral) finger.WalkTo(crop->Position());
  finger.WalkTo(field.Position());
  finger.Tap("potato_field/advert");
  ExpectAdvert("cart_ads");
}

}  // namespace
}  // namespace game
