/*
 * Builds the standard widgets of the interface, the larger ones out of the smaller. A typical
 * function adds a child to the given parent and returns the component that the caller goes on to
 * set up. Buttons gain their behaviour in steps: MakeSilentButton adds the press animation,
 * MakeButton the click sound, and ActsOnce a guard against double taps. Scroll views start with
 * empty content that a layout then sizes, and AddWindowFrame fills in the parts of a UIWindow.
 */
#include "scenes/theme/theme.h"

#include "core/audio/audio_manager.h"
#include "core/ui/anim_triggers.h"
#include "core/ui/ui_window.h"
#include "engine/animation/animator.h"

namespace game {
namespace {

/// The part of a button's face above its lip.
constexpr Margins kButtonFace{20, 10, 20, 22};
/// The longest gap between the two taps of a double tap.
constexpr double kDoubleTapSeconds = 0.35;

/// Green confirms, buys or claims, and gold starts an advert or claims a reward.
bool IsCommitting(ButtonColor color) {
  return color == ButtonColor::Green || color == ButtonColor::Gold;
}
// The top margin is the deepest, since the title plate sits on that edge.
constexpr Margins kWindowMargins{60, 110, 60, 60};
constexpr Vec2 kTitleSize{600, 132};
constexpr Vec2 kCloseSize{128, 128};

// The colour's number is the index, so the faces must stand in the order of ButtonColor. A new
// colour needs an entry here too, or the index runs past the end.
std::string_view FaceOf(ButtonColor color) {
  constexpr std::array kFaces{"Ui/button_green", "Ui/button_blue", "Ui/button_red",
                              "Ui/button_grey",  "Ui/button_gold", "Ui/button_purple",
                              "Ui/button_paper"};
  return kFaces[static_cast<std::size_t>(color)];
}

// For a button with a sound of its own, such as the one that closes a window; MakeButton adds the
// usual click.
Button& MakeSilentButton(SceneObject& object) {
  Button& button = object.Add<Button>();
  object.Add<Animator>("ui/button", Clock::Real);
  object.Add<ButtonAnim>();
  return button;
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& view = AddRect(parent, std::move(name), placement);
  view.Add<Mask>();
  // The content spans the width and has no height yet. AddScrollList and AddScrollGrid give it a
  // layout that fits it to its rows or cells.
  return view.Add<ScrollView>(AddRect(view, "content", Placement::AlongTop(0)));
}

}  // namespace

Label& AddLabel(SceneObject& parent, std::string name, const Placement& placement,
                const TextStyle& style, std::string term) {
  Label& label = AddRect(parent, std::move(name), placement).Add<Label>(style);
  // Without a term the label stays blank for the caller to fill.
  if (!term.empty()) label.SetTerm(std::move(term));
  return label;
}

Image& AddImage(SceneObject& parent, std::string name, const Placement& placement,
                std::string_view sprite) {
  return AddRect(parent, std::move(name), placement).Add<Image>(sprite);
}

Image& AddIcon(SceneObject& parent, std::string name, const Placement& placement,
               std::string_view sprite) {
  Image& icon =
      AddRect(parent, std::move(name), placement).Add<Image>(sprite, ImageMode::KeepAspect);
  // An image without a sprite is made transparent, so that no blank rectangle shows. A picture set
  // later is seen only once the alpha is raised again.
  if (sprite.empty()) icon.color.a = 0;
  return icon;
}

Image& AddIconSlot(SceneObject& parent, std::string name, const Placement& placement,
                   std::string_view sprite) {
  SceneObject& slot = AddImage(parent, std::move(name), placement, "Ui/slot").Object();
  return AddIcon(slot, "icon", Placement::Stretched(Margins::All(20)), sprite);
}

Slider& AddBar(SceneObject& parent, std::string name, const Placement& placement,
               std::string_view fill) {
  SceneObject& bar = AddImage(parent, std::move(name), placement, "Ui/bar_back").Object();
  // The inset of 6 leaves the back visible as a frame round the fill, which the slider takes as
  // its moving part.
  return bar.Add<Slider>(AddImage(bar, "fill", Placement::Stretched(Margins::All(6)), fill));
}

Button& MakeButton(SceneObject& object) {
  Button& button = MakeSilentButton(object);
  button.onClick.AddListener(object, [] { PlaySound("Click UI"); });
  return button;
}

// The button can be used again after the guard: a second tap 0.2 seconds after the first is
// dropped, while one after 0.5 seconds counts.
Button& ActsOnce(Button& button) {
  button.repeatGuardSeconds = kDoubleTapSeconds;
  return button;
}

Button& AddButton(SceneObject& parent, std::string name, const Placement& placement,
                  ButtonColor color, std::string term) {
  SceneObject& object = AddImage(parent, std::move(name), placement, FaceOf(color)).Object();
  // Paper alone takes the heading's style; the other faces share the inked one.
  const TextStyle& style = color == ButtonColor::Paper ? theme::kHeading : theme::kInked;
  AddLabel(object, "label", Placement::Stretched(kButtonFace), style, std::move(term));
  Button& button = MakeButton(object);
  // The guard goes to green and gold alone, where a double tap could buy or claim twice. Other
  // colours answer each tap.
  return IsCommitting(color) ? ActsOnce(button) : button;
}

Button& AddIconButton(SceneObject& parent, std::string name, const Placement& placement,
                      ButtonColor color, std::string_view icon) {
  SceneObject& object = AddImage(parent, std::move(name), placement, FaceOf(color)).Object();
  AddIcon(object, "icon", Placement::Stretched({18, 14, 18, 26}), icon);
  Button& button = MakeButton(object);
  return IsCommitting(color) ? ActsOnce(button) : button;
}

PriceButton& AddPriceButton(SceneObject& parent, std::string name, const Placement& placement,
                            std::string currency) {
  // Green brings the guard against double taps with it. The face and the child "label" that are
  // looked up below are both made by AddButton, so renaming that child there would break this.
  Button& button = AddButton(parent, std::move(name), placement, ButtonColor::Green);
  SceneObject& object = button.Object();
  PriceButton& price = object.Add<PriceButton>();
  price.button = button;
  price.face = object.Get<Image>();
  price.label = object.Child("label").Get<Label>();
  price.currency = std::move(currency);

  // The style is copied, changed and set again for this label alone, so that a price never breaks
  // into two lines and the shared theme style stays as it is.
  TextStyle oneLine = price.label->Style();
  oneLine.wraps = false;
  price.label->SetStyle(oneLine);
  return price;
}

ScrollView& AddScrollList(SceneObject& parent, std::string name, const Placement& placement) {
  ScrollView& view = AddScrollView(parent, std::move(name), placement);
  // fitsContent lets the content grow with its rows; at its first height of 0 there would be
  // nothing to scroll.
  view.Content().Add<RowLayout>(Axis::Vertical, theme::kGap).fitsContent = true;
  return view;
}

ScrollView& AddScrollGrid(SceneObject& parent, std::string name, const Placement& placement,
                          Vec2 cell) {
  ScrollView& view = AddScrollView(parent, std::move(name), placement);
  view.Content().Add<GridLayout>(cell, Vec2(theme::kGap)).fitsContent = true;
  return view;
}

SceneObject& AddRow(SceneObject& list, std::string name, float height) {
  return AddImage(list, std::move(name), Placement::AlongTop(height), "Ui/row").Object();
}

// The given height is that of the content, without the margins. The shade is added first, to lie
// behind the panel.
WindowFrame AddWindowFrame(UIWindow& window, std::string titleTerm, float height,
                           CloseButton closeButton) {
  SceneObject& root = window.Object();
  window.shade = AddRect(root, "shade").Add<Image>(theme::kShade);
  // Lets the shade catch the taps that miss the panel, which would otherwise reach what lies below
  // the window.
  window.shade->raycastTarget = true;

  // A content height of 800 makes a panel of 800 + 110 + 60 = 970; stretching the content within
  // the same margins gives it its 800 back.
  const Vec2 size{theme::kWindowWidth, height + kWindowMargins.Total().y};
  SceneObject& panel = AddImage(root, "window", Placement::Centred(size), "Ui/window").Object();
  panel.Add<Animator>("ui/window", Clock::Real);
  panel.Add<UIPanelAnim>();
  window.window = panel;
  SceneObject& content = AddRect(panel, "content", Placement::Stretched(kWindowMargins));

  SceneObject& plate =
      AddImage(panel, "title", Placement::At(anchor::kTop, {0, -4}, kTitleSize), "Ui/title")
          .Object();
  Label& title = AddLabel(plate, "label", Placement::Stretched({36, 14, 36, 22}),
                          theme::Sized(theme::kInked, 60), std::move(titleTerm));

  // Otherwise closeBtn is left untouched, and the window has to be closed by other means.
  if (closeButton == CloseButton::Shown) {
    const Placement corner = Placement::At(anchor::kTopRight, {-44, -16}, kCloseSize);
    // Closing has a sound of its own.
    window.closeBtn = MakeSilentButton(AddImage(panel, "close", corner, "Ui/close").Object());
  }
  return {content, title};
}

}  // namespace game
