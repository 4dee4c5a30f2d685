/*
 * Builds the windows for entering the dungeon, leaving it and reviving after a defeat. Each
 * builder adds its panel component, puts a frame round it, fills the frame's content and stores in
 * the panel the labels, images and buttons that it works with later. Clicks go straight to methods
 * of the panel, so the layout here holds no game rules beyond the first look of the gem price. The
 * panel manager receives just names and builder functions.
 */
#include "scenes/dungeon/dungeon_windows.h"

#include "combat/dungeon_windows/dungeon_panels.h"
#include "combat/dungeon_windows/lose_panel.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "scenes/ads/advert_buttons.h"
#include "scenes/theme/ornaments.h"
#include "scenes/theme/theme.h"

namespace game {
namespace {

constexpr Vec2 kWideButton{500, 150};
constexpr Vec2 kHalfButton{380, 150};
constexpr float kInfoRowHeight = 96;

// Measured down from the top of the content: the offset is negated because y points up, so
// Below(660, size) docks at -660.
Placement Below(float top, Vec2 size) { return Placement::Docked(anchor::kTop, {0, -top}, size); }

/// A caption with its value at the right, which is returned.
Label& AddInfoRow(SceneObject& list, std::string name, std::string_view icon, std::string term) {
  SceneObject& row = AddRow(list, std::move(name), kInfoRowHeight);
  AddIcon(row, "icon", Placement::At(anchor::kLeft, {60, 0}, {68, 68}), icon);
  // The right margin of 260 is the value's width of 230 plus its inset of 30, so a caption ends
  // where the value begins.
  AddLabel(row, "caption", Placement::Stretched({112, 0, 260, 0}),
           theme::Aligned(theme::kBody, anchor::kLeft), std::move(term));
  return AddLabel(row, "value", Placement::Docked(anchor::kRight, {-30, 0}, {230, 70}),
                  theme::Aligned(theme::kHeading, anchor::kRight));
}

void AddEntryButton(InDungeonPanel& panel, SceneObject& content) {
  Button& enter = AddButton(content, "enter", Placement::Docked(anchor::kBottom, {}, kWideButton),
                            ButtonColor::Green, "UI_dungeon_enter");
  SceneObject& button = enter.Object();
  // The label is moved over after the button is built, to free the left end for the sign.
  RectTransform::Of(button.Child("label")).Place(Placement::Stretched({130, 10, 40, 22}));
  // Both signs get this same place; the panel holds the two of them, one for a free entry and one
  // for an advert.
  const Placement sign = Placement::At(anchor::kLeft, {90, 6}, {96, 96});
  panel.imgbtnFree = AddIcon(button, "free", sign, "Ui/icon_attack");
  panel.imgbtnAds = AddAdvertIcon(button, "advert", sign);
  OnClick(enter, panel, &InDungeonPanel::OnClickBtn);
}

// The dial is a stack of discs in which later ones cover earlier ones, so their order matters. Of
// the 320 across, the track has a radius of 160, the fill 152, the rim 114 and the face 106. What
// stays visible of the fill is a ring 38 wide, which the panel can shorten through the radial
// fill.
void AddCountdown(LosePanel& panel, SceneObject& content) {
  SceneObject& dial = AddRect(content, "dial", Below(0, {320, 320}));
  AddImage(dial, "track", Placement::Stretched(), "Ui/circle").color = theme::kInk;
  panel.fill = AddImage(dial, "fill", Placement::Stretched(Margins::All(8)), "Ui/circle");
  panel.fill->color = Color::Hex(0xf2645a);
  panel.fill->fillMethod = FillMethod::Radial;
  AddImage(dial, "rim", Placement::Stretched(Margins::All(46)), "Ui/circle").color = theme::kInk;
  AddImage(dial, "face", Placement::Stretched(Margins::All(54)), "Ui/circle").color =
      Color::Hex(0xfff6e0);
  panel.txtcount = AddLabel(dial, "count", Placement::Stretched(), theme::Sized(theme::kBody, 140));
}

void AddReviveButtons(LosePanel& panel, SceneObject& content) {
  // The ticket and the advert button lie on the same spot, and the panel keeps both; the gems have
  // the right side to themselves.
  const Placement left = Placement::Docked(anchor::kBottomLeft, {}, kHalfButton);
  PriceButton& ticket = AddPriceButton(content, "ticket", left, "Ticket");
  ticket.SetPrice(1);
  panel.btnticket = ticket.button;
  OnClick(*panel.btnticket, panel, &LosePanel::ReviveTicket);
  panel.btnAds = AddAdvertButton(content, "advert", left, "UI_revive");
  OnClick(*panel.btnAds, panel, &LosePanel::ReviveAds);

  const Placement right = Placement::Docked(anchor::kBottomRight, {}, kHalfButton);
  PriceButton& gems = AddPriceButton(content, "gems", right, "Gem");
  gems.SetPrice(LosePanel::kGemPrice);
  // Judged by the gems held at the moment the window is built.
  gems.SetAffordable(Data().Gem() >= LosePanel::kGemPrice);
  panel.btnGem = gems.button;
  OnClick(*panel.btnGem, panel, &LosePanel::ReviveGem);
}

void BuildInDungeonPanel(SceneObject& object) {
  auto& panel = object.Add<InDungeonPanel>();
  SceneObject& content = AddWindowFrame(panel, "UI_dungeon", 1060).content;
  AddIcon(content, "picture", Below(0, {kContentWidth, 520}), "Story/dungeon");
  AddLabel(content, "about", Below(530, {kContentWidth, 110}), theme::kNote, "UI_dungeon_about");

  // Two rows of 96 take 192 of the 216, which leaves 24 for the gap between them.
  SceneObject& rows = AddRect(content, "rows", Below(660, {kContentWidth, 216}));
  rows.Add<RowLayout>(Axis::Vertical, theme::kGap).alignment = anchor::kCentre;
  panel.txtcount = AddInfoRow(rows, "entries", "Ui/icon_dungeon", "UI_dungeon_free");
  // Finds the row by the name given to AddInfoRow just above; the two must stay the same.
  panel.countobj = rows.Child("entries");
  panel.txtTime = AddInfoRow(rows, "refill", "Ui/icon_clock", "UI_dungeon_refill");
  AddEntryButton(panel, content);
}

void BuildOutDungeonPanel(SceneObject& object) {
  auto& panel = object.Add<OutDungeonPanel>();
  SceneObject& content = AddWindowFrame(panel, "UI_dungeon_exit", 560).content;
  AddIcon(content, "icon", Below(0, {190, 190}), "Ui/icon_exit");
  AddLabel(content, "about", Below(200, {kContentWidth, 180}), theme::kBody,
           "UI_dungeon_exit_about");
  // Staying merely hides the window, while leaving is passed on to the panel.
  OnClick(AddButton(content, "stay", Placement::Docked(anchor::kBottomLeft, {}, kHalfButton),
                    ButtonColor::Blue, "UI_dungeon_stay"),
          panel, &OutDungeonPanel::Hide);
  OnClick(AddButton(content, "leave", Placement::Docked(anchor::kBottomRight, {}, kHalfButton),
                    ButtonColor::Green, "UI_dungeon_leave"),
          panel, &OutDungeonPanel::OnClickEscape);
}

void BuildLosePanel(SceneObject& object) {
  auto& panel = object.Add<LosePanel>();
  // Without a close button, the frame itself offers no way past the choice to revive.
  SceneObject& content = AddWindowFrame(panel, "UI_defeated", 660, CloseButton::None).content;
  AddCountdown(panel, content);
  AddLabel(content, "about", Below(340, {kContentWidth, 140}), theme::kBody, "UI_revive_about");
  AddReviveButtons(panel, content);
}

}  // namespace

void DefineDungeonWindows(PanelManager& panels) {
  panels.panelGetInDun = {"InDungeonPanel", BuildInDungeonPanel};
  panels.panelEscapeDun = {"OutDungeonPanel", BuildOutDungeonPanel};
  panels.losePanel = {"LosePanel", BuildLosePanel};
}

}  // namespace game
