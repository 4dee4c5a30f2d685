/*
 * Puts together decorations from the theme's images, labels and icons. Rays and pulses are moved
 * by animators on the real clock, so they don't depend on game time.
 */
#include "scenes/theme/ornaments.h"

#include "engine/animation/animator.h"

namespace game {

Image& AddRays(SceneObject& parent, const Placement& placement) {
  Image& rays = AddImage(parent, "rays", placement, "Ui/rays");
  rays.Object().Add<Animator>("ui/rays", Clock::Real);
  return rays;
}

void MakePulse(SceneObject& object) { object.Add<Animator>("ui/pulse", Clock::Real); }

Image& AddRedDot(SceneObject& button) {
  const Placement corner = Placement::At(anchor::kTopRight, {-10, -10}, {48, 48});
  Image& dot = AddImage(button, "red_dot", corner, "Ui/red_dot");
  MakePulse(dot.Object());
  return dot;
}

Image& AddRibbon(SceneObject& parent, std::string name, const Placement& placement,
                 std::string term) {
  Image& ribbon = AddImage(parent, std::move(name), placement, "Ui/ribbon");
  AddLabel(ribbon.Object(), "label", Placement::Stretched({20, 4, 20, 8}),
           theme::Sized(theme::kInked, 34), std::move(term));
  return ribbon;
}

Image& AddShowcase(SceneObject& parent, const Placement& placement, float pictureSize,
                   std::string_view sprite) {
  // The rays lie in a masked child, 12 units inside the ground, and are 2.4 times as large as the
  // picture: 240 units for a picture of 100. The picture is a child of the ground itself, so the
  // mask doesn't cut it, and is added last to stand before the rays.
  SceneObject& ground = AddImage(parent, "showcase", placement, "Ui/tier_back_1").Object();
  SceneObject& inside = AddRect(ground, "inside", Placement::Stretched(Margins::All(12)));
  inside.Add<Mask>();
  AddRays(inside, Placement::Centred(Vec2(2.4f * pictureSize)));
  return AddIcon(ground, "picture", Placement::Centred(Vec2(pictureSize)), sprite);
}

}  // namespace game
