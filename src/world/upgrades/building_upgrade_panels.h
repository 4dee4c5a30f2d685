/*
 * Gives each kind of building its own window type, so that each can be looked up and opened as a
 * component of its own. The types add no state or behaviour to BuildingUpgradePanel; their default
 * constructors supply the rule, the analytics reason and the effect.
 */
#pragma once

#include "world/upgrades/building_upgrade_panel.h"

namespace game {

struct BreadFactoryPanel : BuildingUpgradePanel {
  BreadFactoryPanel();
};

struct GoldFactoryPanel : BuildingUpgradePanel {
  GoldFactoryPanel();
};

struct IronFactoryPanel : BuildingUpgradePanel {
  IronFactoryPanel();
};

struct PlankFactoryPanel : BuildingUpgradePanel {
  PlankFactoryPanel();
};

struct StoneWorkshopPanel : BuildingUpgradePanel {
  StoneWorkshopPanel();
};

struct WeavingFactoryPanel : BuildingUpgradePanel {
  WeavingFactoryPanel();
};

struct GoldMinePanel : BuildingUpgradePanel {
  GoldMinePanel();
};

struct IronMinePanel : BuildingUpgradePanel {
  IronMinePanel();
};

struct StoneMineWindow : BuildingUpgradePanel {
  StoneMineWindow();
};

struct SawmillWindow : BuildingUpgradePanel {
  SawmillWindow();
};

struct StorageHousePanel : BuildingUpgradePanel {
  StorageHousePanel();
};

}  // namespace game
