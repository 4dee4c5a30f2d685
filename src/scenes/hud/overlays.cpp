/*
 * Builds two animated layers that start hidden: the joystick's hint and the clouds of the level's
 * intro. In both, the controlling component sits on the canvas, which stays active, and holds a
 * reference to the hidden part so that it can start it later.
 */
#include "scenes/hud/overlays.h"

#include "engine/animation/animator.h"
#include "home/hud/canvas_cloud.h"
#include "home/hud/joy_stick_tut.h"
#include "scenes/theme/theme.h"

namespace game {
namespace {

/// A bank covers its half of the tallest and of the widest screen.
constexpr Vec2 kBankSize{1000, 3000};
constexpr Vec2 kCloudSize{880, 550};
constexpr int kCloudsInBank = 11;
constexpr Color kFarCloud = Color::Hex(0xdcebfb);

/// `side` is -1 for the left and 1 for the right; the edge of clouds lies `inset` from the middle.
void AddCloudBank(SceneObject& sky, std::string name, float side, float inset, Color tint) {
  SceneObject& bank = AddRect(sky, std::move(name));
  const Vec2 middle{side * (inset + kBankSize.x / 2), 0};
  // The mist is a plain rectangle whose straight inner edge lies at `inset`; the clouds added
  // after it cover that edge.
  AddRect(bank, "mist", Placement::Centred(kBankSize, middle)).Add<Image>(tint);

  constexpr float kStep = kBankSize.y / kCloudsInBank;
  for (int i = 0; i < kCloudsInBank; ++i) {
    // i * 2 % 3 runs 0, 2, 1, so the clouds lie 30, 170 and 100 beyond the inset in turn and the
    // edge looks uneven.
    const float x = side * (inset + 30 + 70 * static_cast<float>(i * 2 % 3));
    // A step is about 273 and a cloud is 550 high, so neighbours overlap. The side's quarter step
    // sets left and right half a step apart.
    const float y = kStep * (static_cast<float>(i) + 0.5f + side / 4) - kBankSize.y / 2;
    const char* sprite = i % 2 == 0 ? "Ui/cloud_0" : "Ui/cloud_1";
    AddImage(bank, "cloud", Placement::Centred(kCloudSize, {x, y}), sprite).color = tint;
  }
}

}  // namespace

void AddJoystickHint(SceneObject& canvas) {
  const Placement rest = Placement::At(anchor::kBottom, {0, 440}, {260, 260});
  SceneObject& hint = AddImage(canvas, "JoystickHint", rest, "Ui/joystick_base").Object();
  AddLabel(hint, "label", Placement::At(anchor::kTop, {0, 70}, {600, 70}), theme::kInked,
           "UI_hud_drag");
  SceneObject& handle =
      AddImage(hint, "handle", Placement::Centred({120, 120}), "Ui/joystick_handle").Object();
  // The hand is a child of the handle and so moves with it.
  AddImage(handle, "hand", Placement::Centred({128, 152}, {40, -68}), "Ui/hand");
  hint.Add<Animator>("ui/joystick_hint", Clock::Real);
  hint.SetActive(false);
  auto& tutorial = canvas.Add<JoyStickTut>();
  tutorial.tutAnim = hint;
  tutorial.restingPlace = rest;
}

void AddCloudIntro(SceneObject& canvas) {
  SceneObject& sky = AddRect(canvas, "clouds");
  AddCloudBank(sky, "left_back", -1, 0, kFarCloud);
  AddCloudBank(sky, "right_back", 1, 0, kFarCloud);
  AddCloudBank(sky, "left", -1, 380, theme::kWhite);
  AddCloudBank(sky, "right", 1, 380, theme::kWhite);

  auto& animator = sky.Add<Animator>("ui/cloud_intro");
  animator.SetEnabled(false);
  // The name must match an event in the animation; it switches the whole sky off when the clouds
  // have parted.
  animator.On("End", sky, [&sky] { sky.SetActive(false); });
  sky.SetActive(false);
  canvas.Add<CanvasCloud>().skeletonGraphic = animator;
}

}  // namespace game
