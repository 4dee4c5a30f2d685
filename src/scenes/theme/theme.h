#pragma once

#include <string>
#include <string_view>

#include "core/ui/price_button.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

// The pieces from which every window and the HUD are built, so that they all look alike. Sizes are
// units of the 1080×1920 interface. Each function adds a child called `name` to `parent`.

namespace game {

class UIWindow;

namespace theme {

inline constexpr Color kInk = Color::Hex(0x3b2a36);
inline constexpr Color kBrown = Color::Hex(0x80603f);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kGreen = Color::Hex(0x3f9a3f);
inline constexpr Color kRed = Color::Hex(0xc8463f);
inline constexpr Color kGold = Color::Hex(0xffd447);
/// Lies over the game behind a window.
inline constexpr Color kShade = Color::Hex(0x2a2238, 0.66f);

inline constexpr TextStyle kHeading{.size = 48, .color = kInk};
inline constexpr TextStyle kBody{.size = 40, .color = kInk};
inline constexpr TextStyle kNote{.size = 36, .color = kBrown};
/// White with an ink outline, for anything but paper.
inline constexpr TextStyle kInked{.size = 46, .color = kWhite, .outline = 0.12f};

constexpr TextStyle Sized(TextStyle style, float size) {
  style.size = size;
  return style;
}
constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
  style.alignment = alignment;
  return style;
}
constexpr TextStyle Tinted(TextStyle style, Color color) {
  style.color = color;
  return style;
}

inline constexpr float kWindowWidth = 920;
inline constexpr Vec2 kButtonSize{300, 130};
inline constexpr float kGap = 24;

}  // namespace theme

/// Green confirms, red closes, grey is unaffordable, gold plays an advert.
enum class ButtonColor { Green, Blue, Red, Grey, Gold, Purple, Paper };

Label& AddLabel(SceneObject& parent, std::string name, const Placement& placement,
                const TextStyle& style, std::string term = "");
/// Stretched, keeping the sprite's borders.
Image& AddImage(SceneObject& parent, std::string name, const Placement& placement,
                std::string_view sprite);
/// In proportion. Without a sprite it is invisible until `LoadIcon` fills it.
Image& AddIcon(SceneObject& parent, std::string name, const Placement& placement,
               std::string_view sprite = "");
/// An icon in a blue well; returns the icon.
Image& AddIconSlot(SceneObject& parent, std::string name, const Placement& placement,
                   std::string_view sprite = "");
Slider& AddBar(SceneObject& parent, std::string name, const Placement& placement,
               std::string_view fill = "Ui/bar_green");

/// Makes any rectangle a button that sinks under the finger and clicks.
Button& MakeButton(SceneObject& object);
/// For a button that spends, claims or starts an advert: the second tap of a double tap does
/// nothing, so that it cannot act again on what the first has changed. The green and gold
/// buttons of `AddButton` and `AddIconButton` are made so already.
Button& ActsOnce(Button& button);
/// Its object has the face's `Image` and the child "label".
Button& AddButton(SceneObject& parent, std::string name, const Placement& placement,
                  ButtonColor color, std::string term = "");
/// Its object has the face's `Image` and the child "icon".
Button& AddIconButton(SceneObject& parent, std::string name, const Placement& placement,
                      ButtonColor color, std::string_view icon);
PriceButton& AddPriceButton(SceneObject& parent, std::string name, const Placement& placement,
                            std::string currency = "Coin");

/// Rows, or cells, go into the view's `Content()`.
ScrollView& AddScrollList(SceneObject& parent, std::string name, const Placement& placement);
ScrollView& AddScrollGrid(SceneObject& parent, std::string name, const Placement& placement,
                          Vec2 cell);
/// An inset row as wide as `list`.
SceneObject& AddRow(SceneObject& list, std::string name, float height);

struct WindowFrame {
  /// The paper inside the frame and below the title.
  SceneObject& content;
  Label& title;
};

enum class CloseButton { Shown, None };

/// Gives a window its shade, frame, title, close button and animation. `height` is that of the
/// content, whose width is `kContentWidth`.
WindowFrame AddWindowFrame(UIWindow& window, std::string titleTerm, float height,
                           CloseButton closeButton = CloseButton::Shown);
inline constexpr float kContentWidth = theme::kWindowWidth - 120;

}  // namespace game
