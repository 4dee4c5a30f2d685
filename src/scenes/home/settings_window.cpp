/*
 * Builds the settings window and the window for choosing a language. The settings are rows in a
 * vertical layout: sound toggles, the player's name, the language, the device id and the version.
 * Each row wires its controls to methods of SettingPanel and stores in the panel the parts that it
 * has to change later. The language window makes a button for each language that Localization
 * lists, and its height follows from their number.
 */
#include "core/ui/ui_effects.h"
#include "engine/device/device.h"
#include "engine/localization/localization.h"
#include "engine/ui/text_field.h"
#include "home/settings/language_panel.h"
#include "home/settings/setting_panel.h"
#include "scenes/home/home_windows.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr float kRowHeight = 160;
constexpr float kControlHeight = 120;
constexpr float kDeviceRowHeight = 216;
constexpr int kLongestName = 14;
constexpr TextStyle kCaption = theme::Aligned(theme::kHeading, anchor::kLeft);

Placement ControlPlace(float width) {
  // Placement::At takes the centre, so half the width is added to the gap. A control 460 wide has
  // its centre 230 units and a gap from the right edge, and its side exactly a gap away.
  return Placement::At(anchor::kRight, {-theme::kGap - width / 2, 0}, {width, kControlHeight});
}

SceneObject& AddCaptionedRow(SceneObject& list, std::string name, std::string term) {
  SceneObject& row = AddRow(list, std::move(name), kRowHeight);
  AddLabel(row, "caption", Placement::Docked(anchor::kLeft, {36, 0}, {280, 80}), kCaption,
           std::move(term));
  return row;
}

/// Returns the mark that shows the setting as off. `column` is -1, 0 or 1.
SceneObject& AddToggle(SettingPanel& settings, SceneObject& row, const std::string& name,
                       float column, void (SettingPanel::*flip)()) {
  // The columns lie at -250, 0 and 250, which leaves 60 units between buttons of 190.
  const Placement place = Placement::Centred({190, 170}, {column * 250, 30});
  // The name also selects the texts and pictures: "music" needs the sprite "Ui/icon_music" and the
  // term "UI_settings_music".
  Button& button = AddIconButton(row, name, place, ButtonColor::Green, "Ui/icon_" + name);
  OnClick(button, settings, flip);
  AddLabel(row, name + "_caption", Placement::Centred({240, 56}, {column * 250, -90}), theme::kBody,
           "UI_settings_" + name);

  // Covers the whole green button with a grey one, a faded icon and a slash. As a child of the
  // button it needs no click handling of its own. It is returned switched on, and the panel
  // decides whether it shows.
  SceneObject& off =
      AddImage(button.Object(), "off", Placement::Stretched(), "Ui/button_grey").Object();
  AddIcon(off, "icon", Placement::Stretched({18, 14, 18, 26}), "Ui/icon_" + name).color.a = 0.6f;
  AddImage(off, "slash", Placement::Centred({160, 24}, {0, 6}), "Ui/bar_red")
      .Object()
      .SetRotation(45);
  return off;
}

void AddSoundRow(SettingPanel& settings, SceneObject& list) {
  SceneObject& row = AddRow(list, "audio", 290);
  // The marks are on when the setting is off, so their visibility is the reverse of the setting.
  settings.slashMusic = AddToggle(settings, row, "music", -1, &SettingPanel::OnClickMusic);
  settings.slashSound = AddToggle(settings, row, "sound", 0, &SettingPanel::OnClickSound);
  settings.slashNoti = AddToggle(settings, row, "vibration", 1, &SettingPanel::OnClickVibrate);
}

void AddNameRow(SettingPanel& settings, SceneObject& list) {
  SceneObject& row = AddCaptionedRow(list, "name", "UI_settings_name");
  SceneObject& box = AddImage(row, "field", ControlPlace(460), "Ui/field").Object();
  // The label comes first because the TextField is constructed with it.
  Label& text = AddLabel(box, "text", Placement::Stretched({24, 10, 24, 10}), theme::kHeading);
  auto& field = box.Add<TextField>(text);
  field.characterLimit = kLongestName;
  // The event passes an argument that is ignored here, since OnEndEditName takes none.
  field.onEndEdit.AddListener(settings, [&settings](const auto&) { settings.OnEndEditName(); });
  settings.inputFieldName = field;
}

void AddLanguageRow(SettingPanel& settings, SceneObject& list) {
  SceneObject& row = AddCaptionedRow(list, "language", "UI_settings_language");
  // The term "language_name" is the one under which a language states its own name, so the button
  // shows the language in use without any further code.
  Button& button = AddButton(row, "choose", ControlPlace(460), ButtonColor::Blue, "language_name");
  AddIcon(button.Object(), "icon", Placement::At(anchor::kLeft, {66, 6}, {76, 76}),
          "Ui/icon_language");
  OnClick(button, settings, &SettingPanel::OnClickLanguage);
}

/// The id takes the whole width below the caption and the button: 32 letters of it fit there at the
/// smallest size of text.
void AddDeviceRow(SettingPanel& settings, SceneObject& list) {
  constexpr float kTop = 20;
  SceneObject& row = AddRow(list, "device", kDeviceRowHeight);
  // Centres the caption on the copy button: the margin is 20 + (120 - 64) / 2 = 48, which puts the
  // middle of both at 80 from the top. The 160 on the right keep it clear of the button.
  AddLabel(row, "caption", Placement::AlongTop(64, {36, kTop + (kControlHeight - 64) / 2, 160, 0}),
           kCaption, "UI_settings_device");
  // Takes the lowest 16 to 72 units of the row, so its top is 144 from the row's top, 4 below the
  // end of the button.
  settings.textId = AddLabel(row, "id", Placement::AlongBottom(56, {36, 0, 36, 16}),
                             theme::Aligned(theme::Sized(theme::kNote, 32), anchor::kLeft));
  const Placement corner =
      Placement::Docked(anchor::kTopRight, {-theme::kGap, -kTop}, {120, kControlHeight});
  Button& copy = AddIconButton(row, "copy", corner, ButtonColor::Blue, "Ui/icon_copy");
  OnClick(copy, settings, &SettingPanel::OnClickCopy);

  const Placement above = Placement::At(anchor::kTopRight, {-110, -4}, {240, 68});
  SceneObject& note = AddRibbon(row, "copied", above, "UI_settings_copied").Object();
  note.Add<ShowNHide>();
  note.SetActive(false);
  // A second listener on the same button: one click calls OnClickCopy and also brings up the note,
  // which is off until then.
  copy.onClick.AddListener(note, [&note] { note.SetActive(true); });
}

/// They hang below the window, which is the same with and without them.
void AddTestControls(SettingPanel& settings) {
  const Placement below = Placement::At(anchor::kBottom, {0, -90}, {kContentWidth, 130});
  // The parent is the window and not the list, whose vertical layout would otherwise treat this as
  // one more row. With its centre at -90 and a height of 130, it spans 25 to 155 units below the
  // window's edge.
  SceneObject& row = AddRect(*settings.window, "cheats", below);
  Button& goods = AddButton(row, "goods", Placement::Centred({410, 130}, {-215, 0}),
                            ButtonColor::Purple, "UI_test_goods");
  OnClick(goods, settings, &SettingPanel::BtnCheat);
  Button& dungeon = AddButton(row, "dungeon", Placement::Centred({410, 130}, {215, 0}),
                              ButtonColor::Purple, "UI_test_level");
  OnClick(dungeon, settings, &SettingPanel::BtnDungeon);
  // Hidden from the start; the panel can reach the row through `cheats`.
  row.SetActive(false);
  settings.cheats = row;
}

Image& AddLanguageFace(SceneObject& button, std::string name, std::string_view sprite,
                       const TextStyle& style, const std::string& text) {
  Image& face = AddImage(button, std::move(name), Placement::Stretched(), sprite);
  // The text is set directly because it is already a name to display and not a term to look up.
  AddLabel(face.Object(), "label", Placement::Stretched({20, 10, 20, 22}), theme::Sized(style, 56))
      .SetText(text);
  return face;
}

void AddLanguageButton(LanguagePanel& panel, SceneObject& list, const std::string& language) {
  SceneObject& object = AddRect(list, language, Placement::Centred({kContentWidth, kRowHeight}));
  auto& choice = object.Add<LanguageBtn>();
  choice.language = language;
  // Each language goes by its own name, so that anyone can find theirs.
  const std::string name = Localization::ReadTerms(language).at("language_name");
  // The field names read the other way round from what is seen: activeImg is the paper face of a
  // language that can be chosen, inActiveImg the blue face with the tick for the current one. Both
  // cover the whole button, so one has to be hidden.
  choice.activeImg = AddLanguageFace(object, "other", "Ui/button_paper", theme::kHeading, name);
  choice.inActiveImg = AddLanguageFace(object, "current", "Ui/button_blue", theme::kInked, name);
  AddIcon(choice.inActiveImg->Object(), "tick", Placement::At(anchor::kRight, {-90, 6}, {96, 96}),
          "Ui/tick");

  // Two listeners share the button: the choice handles the click first, and the panel's SetupPanel
  // is added after it, so that the panel can bring all the buttons up to date.
  Button& button = OnClick(MakeButton(object), choice, &LanguageBtn::OnClickBtn);
  OnClick(button, panel, &LanguagePanel::SetupPanel);
  panel.languageBtns.emplace_back(choice);
}

}  // namespace

void BuildSettingsWindow(SceneObject& object) {
  auto& settings = object.Add<SettingPanel>();
  SceneObject& list = AddWindowFrame(settings, "UI_settings_title", 962).content;
  // The frame sets `window`, so this line and AddTestControls have to come after it.
  settings.popup = settings.window;
  // The layout stacks the rows in the order in which they are added, so the calls below fix what
  // the player sees from top to bottom.
  list.Add<RowLayout>(Axis::Vertical, theme::kGap);
  AddSoundRow(settings, list);
  AddNameRow(settings, list);
  AddLanguageRow(settings, list);
  AddDeviceRow(settings, list);
  AddLabel(list, "version", Placement::AlongTop(44), theme::kNote, "UI_settings_version")
      .SetParameter("x", Device::Info().appVersion);
  AddTestControls(settings);
}

void BuildLanguageWindow(SceneObject& object) {
  auto& panel = object.Add<LanguagePanel>();
  const std::vector<std::string> languages = Localization::Languages();
  // Counts one gap for each language, and the next line takes the last one off again: three
  // languages need 3 * 160 units and two gaps. An empty list would give a negative height, so at
  // least one language has to exist.
  const float height = static_cast<float>(languages.size()) * (kRowHeight + theme::kGap);
  SceneObject& list = AddWindowFrame(panel, "UI_settings_language", height - theme::kGap).content;
  list.Add<RowLayout>(Axis::Vertical, theme::kGap);
  for (const std::string& language : languages) AddLanguageButton(panel, list, language);
}

}  // namespace game
