/*
 * Draws the gem button from three saved fields, the free-claim flag, its day and the count of
 * claims left, and pays out on a click. Each payment ends in SetupButton, so the button follows
 * the save.
 */
#include "ads/buttons/button_ads_gem.h"

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/hud/balances.h"
#include "home/shop/free_gems.h"
#include "home/shop/shop_panel.h"

namespace game {
namespace {

constexpr int kIcons = 10;

int Today() { return Time::Now().ToCalendar().dayOfYear; }

}  // namespace

void ButtonAdsGem::OnEnable() {
  // The renewal comes first because SetupButton draws from the fields it may change.
  ResetAds();
  SetupButton();
}

void ButtonAdsGem::ResetAds() { RenewFreeGems(); }

void ButtonAdsGem::SetupButton() {
  const GameData& saved = Saved();
  const bool isTakenToday = saved.freegemtaken && saved.dayWatchAdsGem == Today();
  iconads->SetActive(isTakenToday);
  iconred->SetActive(!isTakenToday);

  const bool hasClaims = saved.freeGemCount > 0;
  greyBtn->SetEnabled(!hasClaims);
  imgButton->SetEnabled(hasClaims);
  iconcount->SetActive(hasClaims && saved.freegemtaken);
  txtcount->SetText(std::to_string(saved.freeGemCount));
  Send(KyrMessageType::OnCheckRedDot);
}

void ButtonAdsGem::OnClickBtn() {
  GameData& saved = Saved();
  if (!saved.freegemtaken && saved.dayWatchAdsGem != Today()) {
    saved.freegemtaken = true;
    saved.dayWatchAdsGem = Today();
    GiveGems();
  } else if (saved.freeGemCount > 0) {
    WatchAdvert(*this, "free_gem_ad", [this] {
      // The claim is spent only once the advert has paid, and before GiveGems redraws: with 3
      // left, the badge then reads 2.
      --Saved().freeGemCount;
      GiveGems();
    });
  }
  Data().SaveData();
}

void ButtonAdsGem::GiveGems() {
  Data().ChangeGem(kGems, "ads_gem");
  // The gems are already credited; without a shop panel only the flying icons are left out.
  if (const Ref<ShopPanel> shop = PanelManager::Instance().shopPanel) {
    FlyReward("Gem", kIcons, Object(), shop->txtgem->Object());
  }
  SetupButton();
}

}  // namespace game
