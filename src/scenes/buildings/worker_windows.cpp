/*
 * Builds the two windows about workers: one to choose what a worker gathers, the other to list the
 * workers. Both reckon their height from a count taken while the window is built, and scroll when
 * the rows exceed the limit. Each leaves its scroll area empty and hands the panel a function that
 * builds a single tile or row, so the panel class fills the list itself. Clicks go straight to
 * methods of the panel, tile or row.
 */
#include "core/ui/panel_manager.h"
#include "scenes/buildings/building_windows.h"
#include "scenes/theme/ornaments.h"
#include "world/workers/ai_building_panel.h"
#include "world/workers/panel_manage_worker.h"

namespace game {
namespace {

constexpr float kRowHeight = 200;
constexpr Vec2 kTileSize{182, 220};
constexpr int kTileColumns = 4;
/// A longer list scrolls.
constexpr int kMaxRows = 4;

// An empty list still gets the height of one row, and six rows get that of four. Each row counts
// with one gap, which the callers use to part the list from what stands next to it.
float HeightOfRows(int rows, float rowHeight) {
  return static_cast<float>(std::clamp(rows, 1, kMaxRows)) * (rowHeight + theme::kGap);
}

// Holds references to parts owned by the row, so it serves only to pass them on while a window is
// being built.
struct Nameplate {
  Image& portrait;
  Label& name;
  Label& line;
};

/// Fills a row with a portrait, a name and a line under it.
Nameplate AddNameplate(SceneObject& row, float rightMargin, std::string lineTerm = "") {
  // The slot ends at 20 + 160 = 180, and the texts start 24 further on, at 204.
  Image& portrait = AddIconSlot(row, "slot", Placement::Docked(anchor::kLeft, {20, 0}, {160, 160}));
  portrait.Frame().Place(Placement::Stretched(Margins::All(8)));
  portrait.color = theme::kWhite;
  return {portrait,
          AddLabel(row, "name", Placement::AlongTop(64, {204, 36, rightMargin, 0}),
                   theme::Aligned(theme::kHeading, anchor::kLeft)),
          AddLabel(row, "line", Placement::AlongBottom(56, {204, 0, rightMargin, 40}),
                   theme::Aligned(theme::kNote, anchor::kLeft), std::move(lineTerm))};
}

void BuildResourceTile(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::Centred(kTileSize));
  auto& tile = object.Add<ItemSelect>();
  // Both backgrounds fill the same rectangle, so the tile shows its state by switching between
  // them. The tick is a child of the chosen one and comes and goes with it.
  tile.lightIcon = AddImage(object, "free", Placement::Stretched(), "Ui/slot").Object();
  tile.darkIcon = AddImage(object, "chosen", Placement::Stretched(), "Ui/slot_selected").Object();
  AddIcon(*tile.darkIcon, "tick", Placement::Docked(anchor::kTopRight, {-4, -4}, {60, 60}),
          "Ui/tick");
  tile.icon = AddIcon(object, "icon", Placement::Centred({120, 120}, {0, 24}));
  tile.valuetxt =
      AddLabel(object, "workers", Placement::AlongBottom(56, {10, 0, 10, 16}), theme::kBody);
  OnClick(MakeButton(object), tile, &ItemSelect::ChooseItem);
}

void BuildWorkerWindow(SceneObject& object) {
  auto& panel = object.Add<AiBuildingPanel>();
  // Rounds up to whole rows: with four columns, 8 choices give 11 / 4 = 2 rows and 9 give 12 / 4 =
  // 3.
  const int rows = (AiBuildingPanel::CountChoices() + kTileColumns - 1) / kTileColumns;
  // The gaps come out even: n rows bring n gaps, one of which lies under the worker's row while
  // the other n - 1 lie between the tiles.
  const float height = kRowHeight + HeightOfRows(rows, kTileSize.y);
  SceneObject& content = AddWindowFrame(panel, "UI_worker_title", height).content;
  const Nameplate plate =
      AddNameplate(AddRow(content, "worker", kRowHeight), theme::kGap, "UI_worker_question");
  // The plate's line is not kept, because it shows a fixed question.
  panel.ava = plate.portrait;
  panel.nametxt = plate.name;
  const Placement below = Placement::Stretched({0, kRowHeight + theme::kGap, 0, 0});
  panel.scrollRect = AddScrollGrid(content, "resources", below, kTileSize);
  panel.content = panel.scrollRect->Content();
  panel.itemSelectTemplate = BuildResourceTile;
}

void BuildVillagerRow(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::AlongTop(kRowHeight));
  object.Add<Image>("Ui/row");
  auto& row = object.Add<VillagerItem>();
  // The right margin keeps the texts clear of the switch button, which takes 28 + 140 = 168 from
  // the edge, and of the resource icon to its left.
  const Nameplate plate = AddNameplate(object, 310);
  row.ava = plate.portrait;
  row.nametxt = plate.name;
  row.infotxt = plate.line;
  row.iconResource =
      AddIcon(object, "resource", Placement::At(anchor::kRight, {-250, 0}, {110, 110}));
  row.btnSwitch =
      AddIconButton(object, "switch", Placement::Docked(anchor::kRight, {-28, 0}, {140, 140}),
                    ButtonColor::Blue, "Ui/icon_refresh");
  OnClick(*row.btnSwitch, row, &VillagerItem::OnClickBtn);
}

void BuildWorkerList(SceneObject& object) {
  auto& panel = object.Add<PanelManageWorker>();
  const float listHeight = HeightOfRows(PanelManageWorker::CountRows(), kRowHeight);
  // Only the button's height is added, since the gap that follows the last row already parts it
  // from the list.
  SceneObject& content =
      AddWindowFrame(panel, "UI_workers_title", listHeight + theme::kButtonSize.y).content;
  panel.scrollRect = AddScrollList(content, "workers", Placement::AlongTop(listHeight));
  panel.content = panel.scrollRect->Content();
  panel.villagerItemTemplate = BuildVillagerRow;
  const Placement bottom = Placement::Docked(anchor::kBottom, {0, 0}, {520, theme::kButtonSize.y});
  OnClick(AddButton(content, "remove_all", bottom, ButtonColor::Blue, "UI_workers_rest_all"), panel,
          &PanelManageWorker::OnClickRemoveAll);
}

}  // namespace

void DefineWorkerWindows(PanelManager& panels) {
  panels.aiBuildingPanel = {"AiBuildingPanel", BuildWorkerWindow};
  panels.PanelManageWorker = {"PanelManageWorker", BuildWorkerList};
}

}  // namespace game
