#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace game {

class HomePanel;
class ShopPanel;

struct PanelTemplate {
  /// What the window's object is called.
  std::string name;
  /// Fills an object whose rectangle covers the screen.
  Template build;
};

/// Opens windows. Nothing stacks or queues them: several may be open at once.
class PanelManager : public Singleton<PanelManager> {
 public:
  Ref<SceneObject> panelContainer;
  Ref<SceneObject> tutPanelContainer;
  Ref<HomePanel> homePanel;
  /// The parent of the icons that fly over the screen from a window.
  Ref<SceneObject> propItemPanel;
  /// The parent of the icons that fly from the world to the HUD, below the windows.
  Ref<SceneObject> worldFlightPanel;
  /// The shop while it is open.
  Ref<ShopPanel> shopPanel;

  PanelTemplate panelLuckyWheel;
  PanelTemplate panelReceiveLuckyWheel;
  PanelTemplate panelDailyReward;
  PanelTemplate mainHousePanel;
  PanelTemplate storageHousePanel;
  PanelTemplate marketPanel;
  PanelTemplate sawmill;
  PanelTemplate stoneMinePanel;
  PanelTemplate stoneWorkshopPanel;
  PanelTemplate plankFactoryPanel;
  PanelTemplate breadFactoryPanel;
  PanelTemplate ironMinePanel;
  PanelTemplate ironFactoryPanel;
  PanelTemplate goldMinePanel;
  PanelTemplate goldFactoryPanel;
  PanelTemplate WeavingFactoryPanel;
  PanelTemplate bagPanel;
  PanelTemplate inventoryPanel;
  PanelTemplate infoEquipmentPanel;
  PanelTemplate losePanel;
  PanelTemplate shopWindow;
  PanelTemplate settingPanel;
  PanelTemplate aiBuildingPanel;
  PanelTemplate PanelManageWorker;
  PanelTemplate tutPanelEquipment;
  PanelTemplate tutPanelAiBuilding;
  PanelTemplate tutPanelFirstAI;
  PanelTemplate panelBoostHarvest;
  PanelTemplate panelMount;
  PanelTemplate panelChest;
  PanelTemplate panelLanguage;
  PanelTemplate notificationPanel;
  /// The same for a text of a few lines.
  PanelTemplate longNotificationPanel;
  PanelTemplate gemSucggestPanel;
  PanelTemplate backpackPackPanel;
  PanelTemplate panelEscapeDun;
  PanelTemplate panelGetInDun;
  PanelTemplate panelMoveToShop;

  SceneObject& CreatePanel(const PanelTemplate& panel) {
    return CreatePanel(panel, *panelContainer);
  }
  SceneObject& CreatePanel(const PanelTemplate& panel, SceneObject& container);

  /// A window that is merely hidden counts too.
  bool IsWindowOpen() const { return !panelContainer->Children().empty(); }
};

/// `OpenWindow(&PanelManager::gemSucggestPanel).Get<PanelGemSuggest>().SetupPanel(…)`.
inline SceneObject& OpenWindow(PanelTemplate PanelManager::* panel) {
  PanelManager& manager = PanelManager::Instance();
  return manager.CreatePanel(manager.*panel);
}

}  // namespace game
