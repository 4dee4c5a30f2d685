#include "service_sdk/samples/sample_widgets.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "service_sdk/samples/log_console.h"

namespace service_sdk::widgets {
namespace {

using namespace engine;

constexpr Vec2 kWindowSize{980, 1560};
constexpr Vec2 kTitleSize{620, 130};
constexpr float kTitleTextSize = 62;
constexpr float kConsoleTextSize = 32;
constexpr float kMargin = 60;
constexpr float kGap = 24;
constexpr float kIconSize = 88;
constexpr float kButtonLip = 14;
constexpr float kPressedScale = 0.95f;
constexpr float kPressTime = 0.08f;
constexpr float kHintAlpha = 0.4f;
constexpr Color kSea = Color::Hex(0x4cbfe0);

struct Scenery {
  const char* sprite;
  Vec2 point;
  Vec2 offset;
};

constexpr std::array<Scenery, 6> kScenery{{
    {"Ui/cloud_0", anchor::kTopLeft, {120, -40}},
    {"Ui/cloud_1", anchor::kTopRight, {-100, -10}},
    {"Ui/cloud_1", anchor::kBottomLeft, {60, 30}},
    {"Ui/cloud_0", anchor::kBottomRight, {-160, 0}},
    {"Nature/wave_0", anchor::kTop, {0, -60}},
    {"Nature/wave_1", anchor::kBottom, {-20, 110}},
}};

void AddIcon(SceneObject& parent, std::string_view sprite, Vec2 offset) {
  AddRect(parent, "Icon", Placement::At(anchor::kLeft, offset, {kIconSize, kIconSize}))
      .Add<Image>(sprite, ImageMode::KeepAspect);
}

}  // namespace

Image& AddImage(SceneObject& parent, std::string name, const Placement& placement,
                std::string_view sprite) {
  return AddRect(parent, std::move(name), placement).Add<Image>(sprite);
}

Label& AddLabel(SceneObject& parent, std::string name, const Placement& placement, std::string text,
                const TextStyle& style) {
  Label& label = AddRect(parent, std::move(name), placement).Add<Label>(style);
  label.SetText(std::move(text));
  return label;
}

Button& AddButton(SceneObject& parent, std::string name, const Placement& placement,
                  std::string_view face, std::string_view icon, std::string text) {
  SceneObject& object = AddImage(parent, std::move(name), placement, face).Object();
  Margins margins{kGap, 0, kGap, kButtonLip};
  if (!icon.empty()) {
    AddIcon(object, icon, {kGap + kIconSize / 2, kButtonLip / 2});
    margins.left += kIconSize;
  }
  AddLabel(object, "Text", Placement::Stretched(margins), std::move(text), kOutlined);
  Button& button = object.Add<Button>();
  button.onDown.AddListener(object, [&object] { TweenScale(object, kPressedScale, kPressTime); });
  button.onUp.AddListener(object, [&object] { TweenScale(object, 1, kPressTime); });
  return button;
}

TextField& AddTextField(SceneObject& parent, std::string name, const Placement& placement,
                        std::string hint) {
  SceneObject& field = AddImage(parent, std::move(name), placement, "Ui/field").Object();
  const Placement inside = Placement::Stretched({kMargin / 2, 0, kMargin / 2, 0});
  TextStyle style = kBody;
  style.size = kOutlined.size;
  style.wraps = false;
  Label& text = AddLabel(field, "Text", inside, "", style);
  style.color = kInk.WithAlpha(kHintAlpha);
  return field.Add<TextField>(text,
                              &AddLabel(field, "Hint", inside, std::move(hint), style).Object());
}

SceneObject& AddPage(SceneObject& scene, std::string title) {
  SceneObject& canvas = AddScreenCanvas(scene, "Page", 0);
  AddRect(canvas, "Sea").Add<Image>(kSea);
  for (const Scenery& piece : kScenery) {
    AddImage(canvas, "Scenery", Placement::At(piece.point, piece.offset, {}), piece.sprite)
        .SetNativeSize();
  }
  SceneObject& window =
      AddImage(canvas, "Window", Placement::Centred(kWindowSize), "Ui/window").Object();
  SceneObject& plate =
      AddImage(window, "Title", Placement::At(anchor::kTop, {0, 0}, kTitleSize), "Ui/title")
          .Object();
  TextStyle style = kOutlined;
  style.size = kTitleTextSize;
  AddLabel(plate, "Text", Placement::Stretched({kGap, 0, kGap, kButtonLip / 2}), std::move(title),
           style);
  return window;
}

Placement Strip(float top, float height) {
  return Placement::At(anchor::kTop, {0, -top - height / 2}, {kWindowSize.x - 2 * kMargin, height});
}

Placement HalfStrip(float top, float height, bool isLeft) {
  Placement half = Strip(top, height);
  half.size.x = (half.size.x - kGap) / 2;
  half.position.x = (half.size.x + kGap) / (isLeft ? -2.f : 2.f);
  return half;
}

SceneObject& AddIconRow(SceneObject& window, std::string name, float top, float height,
                        std::string_view icon) {
  SceneObject& row = AddImage(window, std::move(name), Strip(top, height), "Ui/row").Object();
  AddIcon(row, icon, {kGap + kIconSize / 2, 0});
  return AddRect(row, "Content", Placement::Stretched({2 * kGap + kIconSize, kGap, kGap, kGap}));
}

void AddConsole(SceneObject& window, float top) {
  const Placement rest = Placement::Stretched({kMargin, top, kMargin, kMargin});
  SceneObject& back = AddImage(window, "Console", rest, "Ui/field").Object();
  SceneObject& view = AddRect(back, "View", Placement::Stretched(Margins::All(kGap)));
  const TextStyle style{.size = kConsoleTextSize,
                        .color = kInk,
                        .alignment = anchor::kTopLeft,
                        .shrinksToFit = false};
  Label& lines = AddLabel(view, "Lines", Placement::AlongTop(0), "", style);
  lines.GrowAlong(Axis::Vertical);
  view.Add<Mask>();
  back.Add<LogConsole>(lines, view.Add<ScrollView>(lines.Object()));
}

}  // namespace service_sdk::widgets
