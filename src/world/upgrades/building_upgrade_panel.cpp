/*
 * Shows what the next level of one building brings and costs, and sells it for coins or through
 * the gem prompt. SetupPanel has to come first, because the texts, the price and the purchase all
 * read the level of the building it binds.
 */
#include "world/upgrades/building_upgrade_panel.h"

#include <fmt/core.h>

#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/ui/price_button.h"
#include "engine/ui/label.h"
#include "home/shop/gem_prompts.h"
#include "world/buildings/building.h"

namespace game {

void BuildingUpgradePanel::SetupPanel(Building& building) {
  building_ = building;
  UpdateText();
}

double BuildingUpgradePanel::GetPrice() const {
  return rule_.price.At(building_->buildingData->level);
}

void BuildingUpgradePanel::UpdateText() {
  const double level = building_->buildingData->level;
  txtlv->SetParameter("level", fmt::format("{}", level + 1));
  txtinfo->SetParameter("from", fmt::format("{}", GetStat(level)));
  txtinfo->SetParameter("to", fmt::format("{}", GetStat(level + 1)));
  upgradeButton->SetPrice(GetPrice());
  UpdateBtn();
}

void BuildingUpgradePanel::UpdateBtn() {
  upgradeButton->SetAffordable(Data().Coin() >= GetPrice());
}

void BuildingUpgradePanel::UpgradeBtn() {
  const Callback<> raiseLevel{
      *building_, [building = building_, onRaised = onRaised_, panel = Ref(*this)] {
        // The level rises before the effect, which compares the new value, and the save follows so
        // that it holds the results of both.
        building->buildingData->level = Truncate(building->buildingData->level + 1.0);
        onRaised(*building);
        Data().SaveData();
        if (panel) panel->UpdateText();
      }};
  // A factory at level 2 costs 150 + 2 * 150 = 450; with 300 coins, the prompt is opened for the
  // missing 150.
  const double price = GetPrice();
  if (Data().Coin() >= price) {
    Data().ChangeCoin(-price, coinReason_);
    raiseLevel();
  } else {
    PanelGemSuggest::Open(price - Data().Coin(), raiseLevel);
  }
}

}  // namespace game
