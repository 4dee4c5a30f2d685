#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace engine {
class Skeleton;
}

namespace game {

/// How characters and buildings drive their rigs. Without an animator it does nothing.
class MecanimAnimationController : public Component {
 public:
  Ref<Animator> animator;
  Ref<Skeleton> skeleton;

  /// Leaves the state alone when it is playing already.
  void PlayAnimation(std::string_view anim);
  /// Plays the state from its start in any case.
  void PlayDuplicatableAnimation(std::string_view anim);
  bool IsPlayingAnimation(std::string_view anim) const;
  void SetMachineSkin(const std::string& skinName);

  void SetSpeed(float speed);
  void Pause();
  void Resume();
  float GetCurrentClipLength() const;
};

}  // namespace game
