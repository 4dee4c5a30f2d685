/*
 * Lays out the window that shows one piece of equipment, with its picture, figures, tier effects,
 * upgrade cost and buttons. The blocks are placed by fixed distances from the top or bottom of the
 * content, so changing one height can make it run into its neighbour. Every block stores its
 * labels and images in the panel, which fills them in for the piece shown, and the buttons call
 * back into the same panel.
 */
#include "combat/equipment/info_equipment_panel.h"
#include "scenes/equipment/equipment_windows.h"
#include "scenes/equipment/figure.h"

namespace game {
namespace {

constexpr float kPictureSize = 320;
constexpr float kFigureHeight = 96;
constexpr float kButtonHeight = 130;
/// How far below the top of the content each block begins.
constexpr float kTiersTop = 344;
constexpr float kCostTop = 764;

void AddPicture(InfoEquipmentPanel& panel, SceneObject& content) {
  panel.tierBackImg =
      AddImage(content, "picture", Placement::Docked(anchor::kTopLeft, {0, 0}, Vec2(kPictureSize)),
               "Ui/tier_back_0");
  SceneObject& back = panel.tierBackImg->Object();
  // The uneven margins still leave a square, 220 by 220, and the larger one at the bottom makes
  // room for the level.
  panel.equipmentImg = AddIcon(back, "icon", Placement::Stretched({50, 32, 50, 68}));
  panel.leveltxt =
      AddLabel(back, "level", Placement::AlongBottom(64, {0, 0, 0, 14}), theme::kInked);
}

void AddStats(InfoEquipmentPanel& panel, SceneObject& content) {
  const Vec2 size{kContentWidth - kPictureSize - theme::kGap, kFigureHeight};
  // Spreads three rows over the height of the picture: the step is (320 - 96) / 2 = 112, so they
  // begin at 0, 112 and 224, and the last ends at 320, level with the picture.
  const auto row = [size](float index) {
    return Placement::Docked(anchor::kTopRight, {0, -index * (kPictureSize - size.y) / 2}, size);
  };
  panel.tiertxt = AddFigure(content, "tier", row(0), "Ui/tier_0");
  // AddFigure returns just the label, so the icon is fetched by its path; renaming the row or its
  // child breaks this.
  panel.tierImg = content.Child("tier/icon").Get<Image>();
  panel.atktxt = AddFigure(content, "attack", row(1), "Ui/icon_attack");
  panel.hptxt = AddFigure(content, "health", row(2), "Ui/icon_heart");
}

void AddTierLines(InfoEquipmentPanel& panel, SceneObject& content) {
  SceneObject& list =
      AddImage(content, "tiers", Placement::AlongTop(292, {0, kTiersTop, 0, 0}), "Ui/row").Object();
  // Five lines in two columns make three rows, 252 of the 292 in height.
  auto& grid = list.Add<GridLayout>(Vec2(360, 84));
  grid.columns = 2;
  grid.alignment = anchor::kCentre;

  // Counts along with the labels below, so their order must follow the numbers of the badges:
  // common takes "Ui/tier_0" and mythic "Ui/tier_4".
  int tier = 0;
  for (Ref<Label>* text :
       {&panel.commontxt, &panel.raretxt, &panel.epictxt, &panel.legendtxt, &panel.mythictxt}) {
    SceneObject& line = AddRect(list, "line", Placement::Centred(grid.cellSize));
    AddIcon(line, "badge", Placement::Docked(anchor::kLeft, {10, 0}, {60, 60}),
            fmt::format("Ui/tier_{}", tier++));
    *text = AddLabel(line, "text", Placement::Stretched({90, 0, 0, 0}),
                     theme::Aligned(theme::Sized(theme::kNote, 40), anchor::kLeft));
  }
}

void AddCost(InfoEquipmentPanel& panel, SceneObject& content) {
  AddLabel(content, "cost", Placement::AlongTop(56, {0, kCostTop, 0, 0}), theme::kBody,
           "equipment_cost");
  // Both figures hang 66 below the top of the caption, which is 56 high, so they begin at 830 with
  // 10 to spare. Only the corner differs.
  const auto half = [](Vec2 corner) {
    return Placement::Docked(corner, {0, -kCostTop - 66}, {kHalfWidth, kFigureHeight});
  };
  panel.cointxt = AddFigure(content, "coins", half(anchor::kTopLeft), "Prop/Coin");
  panel.ticketxt = AddFigure(content, "blueprints", half(anchor::kTopRight), "");
  panel.blueprintImg = content.Child("blueprints/icon").Get<Image>();
}

void AddUpgradeButton(InfoEquipmentPanel& panel, SceneObject& content, const std::string& name,
                      Vec2 corner, void (InfoEquipmentPanel::*press)()) {
  // Raised by the height of the equip button plus a gap, as that one fills the bottom edge.
  const Placement placement =
      Placement::Docked(corner, {0, kButtonHeight + theme::kGap}, {kHalfWidth, kButtonHeight});
  // The name serves twice, for the object and for its caption: "upgrade_max" reads
  // "equipment_upgrade_max".
  Button& button = AddButton(content, name, placement, ButtonColor::Green, "equipment_" + name);
  button.onClick.AddListener(panel, [&panel, press] { (panel.*press)(); });
  // Kept in the order of the calls, the single upgrade first and the full one second.
  panel.upgradeFaces.emplace_back(button.Object().Get<Image>());
}

void AddEquipButton(InfoEquipmentPanel& panel, SceneObject& content) {
  // Gets no caption here; the panel is given the label to write it.
  panel.equipBtn =
      AddButton(content, "equip", Placement::AlongBottom(kButtonHeight), ButtonColor::Blue);
  panel.equipBtn->onClick.AddListener(panel, [&panel] { panel.Equip(); });
  SceneObject& button = panel.equipBtn->Object();
  panel.equiptxt = button.Child("label").Get<Label>();
  panel.equipImg =
      AddIcon(button, "icon", Placement::Centred({76, 76}, {-150, 6}), "Ui/icon_equipment")
          .Object();
}

}  // namespace

void BuildEquipmentWindow(SceneObject& object) {
  auto& panel = object.Add<InfoEquipmentPanel>();
  const WindowFrame frame = AddWindowFrame(panel, "", kInventoryHeight);
  // The frame's title doubles as the name of the piece.
  panel.nametxt = frame.title;
  AddPicture(panel, frame.content);
  AddStats(panel, frame.content);
  AddTierLines(panel, frame.content);
  AddCost(panel, frame.content);
  AddUpgradeButton(panel, frame.content, "upgrade", anchor::kBottomLeft,
                   &InfoEquipmentPanel::Upgrade);
  AddUpgradeButton(panel, frame.content, "upgrade_max", anchor::kBottomRight,
                   &InfoEquipmentPanel::UpgradeMax);
  AddEquipButton(panel, frame.content);
}

}  // namespace game
