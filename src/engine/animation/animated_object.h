#pragma once

#include "engine/animation/rig.h"
#include "engine/base/ref.h"

namespace engine {

class SceneObject;

/// A scene object in the hands of an animator. Only what a clip keys is touched. Scale and alpha
/// count from what the object was built with, position and rotation from where the clip found it.
class AnimatedObject {
 public:
  explicit AnimatedObject(SceneObject* object);

  void Pose(const Tracks& tracks, float time);
  /// Puts back what has been posed.
  void Release();

 private:
  /// Sets what `keyed` has tracks for to the values of `values`.
  void Place(const Tracks& keyed, const Tracks& values, float time);

  Ref<SceneObject> object_;
  Rig::Placement rest_;
  float restAlpha_ = 1;
  const Tracks* posedBy_ = nullptr;
};

}  // namespace engine
