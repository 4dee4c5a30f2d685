#pragma once

#include "core/prelude.h"

namespace game {

/// The portal that the boss leaves behind.
class WorldGate : public Component {
 public:
  Ref<ParticleSystem> travelFx;

  /// Switches to the world two seconds later. It takes the player there once, however often it is
  /// used meanwhile.
  void MoveToWorld();

 private:
  void Awake() override { openedAt_ = Time::Elapsed(); }
  void OnTriggerEnter(Collider& other) override;
  Routine Travel();

  double openedAt_ = 0;
  bool isUsed_ = false;
};

}  // namespace game
