/*
 * Gives the panel manager a name and a builder function for each window of the home screen.
 * Nothing is built at this point, so a window costs nothing until it is wanted; a new one needs an
 * entry here and a declared builder.
 */
#include "scenes/home/home_windows.h"

#include "core/ui/panel_manager.h"

namespace game {

void DefineHomeWindows(PanelManager& panels) {
  panels.shopWindow = {"ShopPanel", BuildShopWindow};
  panels.backpackPackPanel = {"BackpackPackPanel", BuildBackpackOffer};
  panels.gemSucggestPanel = {"PanelGemSuggest", BuildCoinsShortPrompt};
  panels.panelMoveToShop = {"MoveToShopPanel", BuildGemsShortPrompt};
  panels.panelDailyReward = {"DailyRewardWindow", BuildDailyRewardWindow};
  panels.settingPanel = {"SettingPanel", BuildSettingsWindow};
  panels.panelLanguage = {"LanguagePanel", BuildLanguageWindow};
  panels.panelLuckyWheel = {"LuckyWheel", BuildLuckyWheel};
  panels.panelReceiveLuckyWheel = {"ReceiveLuckyWheel", BuildWheelPrize};
  panels.bagPanel = {"BagPanelWindow", BuildBagWindow};
}

}  // namespace game
