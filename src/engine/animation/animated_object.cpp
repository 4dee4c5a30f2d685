/*
 * Applies clip tracks to one scene object as offsets from its rest placement, and undoes them on
 * release.
 */
#include "engine/animation/animated_object.h"

#include "engine/scene/scene_object.h"

namespace engine {

AnimatedObject::AnimatedObject(SceneObject* object) : object_(object) {
  if (!object) return;
  rest_.scale = object->Scale();
  restAlpha_ = object->alpha;
}

void AnimatedObject::Pose(const Tracks& tracks, float time) {
  if (!object_) return;
  // Read only on the first pose after a release; reading it each frame would add the offset to
  // itself.
  if (!posedBy_) {
    rest_.position = object_->LocalPosition();
    rest_.rotation = object_->Rotation();
  }
  // Only the pointer is kept, so the tracks must live until Release.
  posedBy_ = &tracks;
  Place(tracks, tracks, time);
}

void AnimatedObject::Release() {
  // Empty tracks yield the neutral values below, which puts back just what was keyed.
  if (object_ && posedBy_) Place(*posedBy_, Tracks(), 0);
  posedBy_ = nullptr;
}

void AnimatedObject::Place(const Tracks& keyed, const Tracks& values, float time) {
  SceneObject& object = *object_;
  if (keyed.move.IsKeyed()) object.SetLocalPosition(rest_.position + values.move.At(time, Vec2(0)));
  // Rigs turn clockwise, scene objects the other way.
  if (keyed.rotate.IsKeyed()) object.SetRotation(rest_.rotation - values.rotate.At(time, 0.f));
  if (keyed.scale.IsKeyed()) object.SetScale(rest_.scale * values.scale.At(time, Vec2(1)));
  // A rest alpha of 0.5 with a keyed 0.8 gives 0.4.
  if (keyed.alpha.IsKeyed()) object.alpha = restAlpha_ * Clamp01(values.alpha.At(time, 1.f));
}

}  // namespace engine
