#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/ui_window.h"
#include "home/hud/home_panel.h"
#include "home/hud/top_player_info.h"
#include "player/props/item_prop.h"

namespace game {
namespace {

constexpr const char* kAdvertPlacement = "coin_ad";
constexpr int kAdvertIcons = 10;

}  // namespace

// Every window may carry the advert button, but what it pays and how belongs with the adverts.
void UIWindow::BtnAds() {
  // The reward belongs to the HUD, so it is paid even if this window has closed by then.
  WatchAdvert(Hud(), kAdvertPlacement, [window = Ref(Object())] {
    Data().ChangeCoin(kAdvertCoins, kAdvertPlacement);
    if (!window) return;
    ItemPropUI::SpawnUI("Coin", kAdvertIcons, *window, *Hud().topPlayerInfo->iconCoin, true, true,
                        {Hud(), SendRewardMessages});
  });
}

}  // namespace game
