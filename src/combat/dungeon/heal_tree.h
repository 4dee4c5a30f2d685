#pragma once

#include "combat/enemies/enemy_parts.h"

namespace game {

class MecanimAnimationController;
class PlayerController;
struct CanvasCount;

using TriggerHealTree = PlayerRelay;

/// Restores all hit points, once, to the player who stays beside it long enough.
class HealTree : public Component {
 public:
  /// The seconds to stay.
  float timeDelay = 0;
  bool canHeal = true;
  Ref<MecanimAnimationController> anim;
  Ref<CanvasCount> canvasCount;
  Ref<ParticleSystem> healFx;

  void OnTriggerHeal(Collider& other);
  void OnExitHeal(Collider& other);
  void Heal();

 private:
  void Update() override;

  float timeTmp_ = 0;
  bool isHealing_ = false;
  Ref<PlayerController> player_;
};

}  // namespace game
