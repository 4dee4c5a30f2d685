/*
 * Fills the panel manager's templates, each a pair of an object name and the function that builds
 * that window. Some windows are listed here one by one; the dungeon, upgrade, worker and home
 * windows are added by their own Define functions, which receive the same manager. The entries
 * made here only record builders, so no window is built by them.
 */
#include "scenes/windows/window_templates.h"

#include "core/ui/ui_window.h"
#include "scenes/buildings/building_windows.h"
#include "scenes/dungeon/dungeon_windows.h"
#include "scenes/equipment/equipment_windows.h"
#include "scenes/home/home_windows.h"
#include "scenes/offers/offer_windows.h"
#include "scenes/quests/guide.h"
#include "scenes/theme/theme.h"
#include "scenes/village/village_templates.h"

namespace game {
namespace {

// The height is a template argument, so each height yields a function of its own with the plain
// builder signature, which has no room for a size.
template <float kHeight>
void BuildNotification(SceneObject& object) {
  auto& window = object.Add<NotificationPanel>();
  SceneObject& content = AddWindowFrame(window, "UI_notice", kHeight).content;
  window.txtcontent = AddLabel(content, "text", Placement::Stretched(), theme::kHeading);
}

}  // namespace

void DefineWindows(PanelManager& panels) {
  panels.notificationPanel = {"NotificationPanel", BuildNotification<300.f>};
  // Shares its object name with the shorter notice; only the frame height differs, 440 against
  // 300.
  panels.longNotificationPanel = {"NotificationPanel", BuildNotification<440.f>};
  panels.tutPanelFirstAI = {"TutPanelFirstAI", BuildTutPanelFirstAI};
  panels.tutPanelAiBuilding = {"TutPanelAiBuilding", BuildTutPanelAiBuilding};
  panels.tutPanelEquipment = {"TutPanelEquipment", BuildTutPanelEquipment};
  panels.panelChest = {"PanelChest", BuildChestOffer};
  panels.panelMount = {"PanelMount", BuildMountOffer};
  panels.panelBoostHarvest = {"PanelBoostHarvest", BuildBoostOffer};
  panels.inventoryPanel = {"InventoryPanel", BuildInventoryWindow};
  panels.infoEquipmentPanel = {"InfoEquipmentPanel", BuildEquipmentWindow};
  DefineDungeonWindows(panels);
  panels.marketPanel = {"MarketWindow", BuildMarketWindow};
  panels.mainHousePanel = {"MainHouseWindow", BuildMainHouseWindow};
  DefineUpgradeWindows(panels);
  DefineWorkerWindows(panels);
  DefineHomeWindows(panels);
}

}  // namespace game
