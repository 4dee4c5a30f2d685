/*
 * Pictures the HUD and the windows reached from it, mostly by tapping through them as a player
 * would. The sets share one starting state, and within a set the order matters: money spent,
 * rewards collected and the moved clock all carry over to the later pictures.
 */
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "home/hud/home_panel.h"
#include "home/shop/gem_prompts.h"
#include "playtest/gallery/gallery.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

// Given to Begin as a line of JSON among the plain ones; it turns on the menu buttons that the
// sets tap.
constexpr std::string_view kMenuButtons =
    R"({"showBtnBag": true, "showBtnShop": true, "showBtnEquipment": true,
        "playerData": {"accountExp": 47}})";

void BeginAtHome(Gallery& gallery) {
  gallery.Begin({"quest q_b_sawmill", "land land_rocks", kMenuButtons, "coins 1240", "gems 7",
                 "tickets 0", "item Wood 87", "item Rock 30", "item Apple 12", "item Plank 3"});
}

void ShootHud(Gallery& gallery) {
  BeginAtHome(gallery);
  Send(KyrMessageType::OnShowTutJoystick);
  gallery.Shoot("hud", 6);
  Hud().BtnCheat();
  Data().ChangeCoin(98'000, "gallery");
  Data().ChangeGem(2'500, "gallery");
  gallery.Shoot("hud_full_bag");
  gallery.finger.Tap("HomePanel/bag");
  gallery.finger.Tap("BagPanelWindow/Rock");
  gallery.Shoot("window_bag");
  gallery.finger.Tap("BagPanelWindow/discard");
  gallery.Shoot("window_bag_confirmation");

  SceneController::Instance().LoadScene(kDungeonScene);
  // The load takes a while, and the escape button shows that the dungeon's HUD is there. The
  // clouds are pictured 1.55 seconds after that, and the clear view 3 seconds later.
  gallery.session.WaitUntil([] { return FindObject("HomePanel/escape"); }, "the dungeon");
  gallery.Shoot("hud_clouds", 1.55);
  gallery.Shoot("hud_dungeon", 3);
}

void ShootShop(Gallery& gallery) {
  BeginAtHome(gallery);
  gallery.finger.Tap("HomePanel/shop");
  gallery.Shoot("window_shop");
  gallery.finger.Tap("ShopPanel/claim");
  // The save starts with 7 gems, so these 20 are added before the offer is bought.
  Data().ChangeGem(20, "gallery");
  gallery.finger.Tap("offer_2/buy");
  gallery.Shoot("window_shop_bought", 4);
  gallery.finger.Tap("ShopPanel/market_tab");
  gallery.Shoot("window_shop_market");
  gallery.finger.Tap("ShopPanel/offer");
  gallery.Shoot("window_backpack_offer");
  gallery.CloseWindows();

  MoveToShopPanel::Open(12);
  gallery.Shoot("window_gems_short");
  gallery.CloseWindows();
  PanelGemSuggest::Open(260, {});
  gallery.Shoot("window_coins_short");
}

void ShootRewards(Gallery& gallery) {
  BeginAtHome(gallery);
  // Collects two days' rewards, so that the window pictured afterwards is that of the third day.
  for (int day = 0; day < 2; ++day) {
    OpenWindow(&PanelManager::panelDailyReward);
    gallery.finger.Tap("DailyRewardWindow/collect");
    gallery.CloseWindows();
    // Moves the game's clock on by 86,400 seconds, a whole day, so that the next reward falls due.
    Time::SetNow(Time::Now() + 24 * 60 * 60);
  }
  OpenWindow(&PanelManager::panelDailyReward);
  gallery.Shoot("window_daily_reward", 4);
  gallery.CloseWindows();

  OpenWindow(&PanelManager::panelLuckyWheel);
  gallery.finger.Tap("LuckyWheel/spin");
  // The first picture catches the wheel 0.6 seconds after the tap, the second 6 seconds later with
  // the prize.
  gallery.Shoot("window_lucky_wheel");
  gallery.Shoot("window_lucky_wheel_prize", 6);
}

void ShootSettings(Gallery& gallery) {
  BeginAtHome(gallery);
  gallery.finger.Tap("HomePanel/settings");
  gallery.finger.Tap("SettingPanel/vibration");
  // Switched on directly, so that the cheats are in the picture whether or not the game would show
  // them.
  FindObject("SettingPanel")->Child("window/cheats").SetActive(true);
  gallery.finger.Tap("SettingPanel/copy");
  gallery.Shoot("window_settings");
  gallery.finger.Tap("SettingPanel/choose");
  gallery.Shoot("window_language");
}

const Gallery::Set kHud("home_hud", ShootHud);
const Gallery::Set kShop("home_shop", ShootShop);
const Gallery::Set kRewards("home_rewards", ShootRewards);
const Gallery::Set kSettings("home_settings", ShootSettings);

}  // namespace
}  // namespace playtest
