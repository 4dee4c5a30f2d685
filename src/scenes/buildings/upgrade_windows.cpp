/*
 * Defines a window for each building that can be upgraded, all with one layout. The panel manager
 * receives a name and a closure for each; the window's content is built when that closure runs on
 * an object. The closure adds the panel class given as the template argument, then fills it from
 * the building's type, which alone picks title, picture and description. Filling also stores the
 * labels and the button in the panel's fields, through which the panel class reaches them.
 */
#include "core/ui/panel_manager.h"
#include "scenes/buildings/building_windows.h"
#include "scenes/theme/ornaments.h"
#include "world/upgrades/building_upgrade_panels.h"

namespace game {
namespace {

// The parts fill this height from both ends: the increase row ends at 324 + 190 = 514, and the
// button takes 6 + 146 from the bottom, which leaves 700 - 514 - 152 = 34 between them.
constexpr float kHeight = 700;

void AddPortrait(BuildingUpgradePanel& panel, SceneObject& content, const std::string& type) {
  SceneObject& row = AddRow(content, "building", 300);
  // The slot of 244 leaves 28 above and below in a row of 300, equal to its left margin. The texts
  // start at 304, which is 28 + 244 and a gap of 32.
  AddIconSlot(row, "slot", Placement::Docked(anchor::kLeft, {28, 0}, {244, 244}),
              "Buildings/icon_" + type);
  panel.txtlv = AddLabel(row, "level", Placement::AlongTop(90, {304, 36, 28, 0}),
                         theme::Aligned(theme::Sized(theme::kHeading, 68), anchor::kLeft),
                         "UI_building_level");
  AddLabel(row, "about", Placement::Stretched({304, 132, 28, 28}),
           theme::Aligned(theme::kNote, anchor::kTopLeft), "building_" + type + "_about");
}

void AddIncrease(BuildingUpgradePanel& panel, SceneObject& content) {
  // The offset of 324 is the portrait row's 300 and a gap of 24, so a change of that row's height
  // must be made here too.
  SceneObject& row =
      AddImage(content, "increase", Placement::AlongTop(190, {0, 324, 0, 0}), "Ui/row").Object();
  AddIcon(row, "icon", Placement::At(anchor::kLeft, {96, 0}, {116, 116}), "Ui/icon_upgrade");
  AddLabel(row, "name", Placement::AlongTop(64, {180, 30, 28, 0}),
           theme::Aligned(theme::kHeading, anchor::kLeft), "UI_building_capacity");
  panel.txtinfo = AddLabel(row, "info", Placement::AlongBottom(64, {180, 0, 28, 30}),
                           theme::Aligned(theme::kBody, anchor::kLeft), "UI_building_increase");
}

void FillUpgradeWindow(BuildingUpgradePanel& panel, const std::string& type) {
  SceneObject& content = AddWindowFrame(panel, "building_" + type, kHeight).content;
  AddPortrait(panel, content, type);
  AddIncrease(panel, content);
  // The button has to be stored before its click is bound, because the next statement goes through
  // this field.
  panel.upgradeButton =
      AddPriceButton(content, "upgrade", Placement::Docked(anchor::kBottom, {0, 6}, {420, 146}));
  OnClick(*panel.upgradeButton->button, panel, &BuildingUpgradePanel::UpgradeBtn);
}

/// `type` is the building's, as in the map.
template <class Panel>
PanelTemplate UpgradeWindow(std::string name, std::string type) {
  // The type is captured by value, since the closure outlives this call and may run much later.
  return {std::move(name),
          [type](SceneObject& object) { FillUpgradeWindow(object.Add<Panel>(), type); }};
}

}  // namespace

void DefineUpgradeWindows(PanelManager& panels) {
  // The type becomes part of several keys: "bread_factory" gives the title
  // "building_bread_factory", the text "building_bread_factory_about" and the picture
  // "Buildings/icon_bread_factory".
  panels.breadFactoryPanel = UpgradeWindow<BreadFactoryPanel>("BreadFactoryPanel", "bread_factory");
  panels.goldFactoryPanel = UpgradeWindow<GoldFactoryPanel>("GoldFactoryPanel", "gold_factory");
  panels.ironFactoryPanel = UpgradeWindow<IronFactoryPanel>("IronFactoryPanel", "iron_factory");
  panels.plankFactoryPanel = UpgradeWindow<PlankFactoryPanel>("PlankFactoryPanel", "plank_factory");
  panels.stoneWorkshopPanel =
      UpgradeWindow<StoneWorkshopPanel>("StoneWorkshopPanel", "stone_workshop");
  panels.WeavingFactoryPanel =
      UpgradeWindow<WeavingFactoryPanel>("WeavingFactoryPanel", "weaving_factory");
  panels.goldMinePanel = UpgradeWindow<GoldMinePanel>("GoldMinePanel", "gold_mine");
  panels.ironMinePanel = UpgradeWindow<IronMinePanel>("IronMinePanel", "iron_mine");
  panels.stoneMinePanel = UpgradeWindow<StoneMineWindow>("StoneMineWindow", "stone_mine");
  panels.sawmill = UpgradeWindow<SawmillWindow>("SawmillWindow", "sawmill");
  panels.storageHousePanel = UpgradeWindow<StorageHousePanel>("StorageHousePanel", "storage_house");
}

}  // namespace game
