#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Button;
class Image;
class TextField;
}  // namespace engine

namespace service_sdk {

/// The samples' look, made of the theme's sprites.
namespace widgets {

inline constexpr engine::Color kInk = engine::Color::Hex(0x3b2a36);
inline constexpr engine::TextStyle kBody{
    .size = 38, .color = kInk, .alignment = engine::anchor::kLeft, .isRich = false};
inline constexpr engine::TextStyle kOutlined{.size = 52, .outline = 0.12f, .isRich = false};

inline constexpr float kButtonHeight = 140;

engine::Image& AddImage(engine::SceneObject& parent, std::string name,
                        const engine::Placement& placement, std::string_view sprite);
engine::Label& AddLabel(engine::SceneObject& parent, std::string name,
                        const engine::Placement& placement, std::string text,
                        const engine::TextStyle& style = kBody);
/// `face` is a sprite such as "Ui/button_green". The icon may be "".
engine::Button& AddButton(engine::SceneObject& parent, std::string name,
                          const engine::Placement& placement, std::string_view face,
                          std::string_view icon, std::string text);
engine::TextField& AddTextField(engine::SceneObject& parent, std::string name,
                                const engine::Placement& placement, std::string hint);

/// The scenery and a titled window over it. Returns the window.
engine::SceneObject& AddPage(engine::SceneObject& scene, std::string title);
/// A strip across the window, `top` below its upper edge.
engine::Placement Strip(float top, float height);
/// The left or the right half of such a strip.
engine::Placement HalfStrip(float top, float height, bool isLeft);
/// A row with an icon at its left. Returns the room beside the icon.
engine::SceneObject& AddIconRow(engine::SceneObject& window, std::string name, float top,
                                float height, std::string_view icon);
/// Fills the window from `top` down with the log.
void AddConsole(engine::SceneObject& window, float top);

}  // namespace widgets

}  // namespace service_sdk
