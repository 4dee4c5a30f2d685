#pragma once

#include "world/land/land_group.h"

namespace game {

/// One of the clouds over a plot.
class Cloud : public Component {
 public:
  /// May be left out.
  Ref<ParticleSystem> particle;
  /// How far it drifts as it fades, and the seconds for which it lingers first.
  Vec2 drift{0, 0};
  float delay = 0;

  void Hide();
  /// Is gone at once.
  void HandleUnlocked() { Object().SetActive(false); }
};

/// A plot under clouds.
class GroupCloud : public LandGroup {
 public:
  std::vector<Ref<Cloud>> listCloud;
  /// May be left out.
  Ref<SceneObject> cloudShadow;

  void SetupGroupCloud() override;
  void OnPlayerEnter(Collider& other) override;
  void OnPlayerExit(Collider& other) override;

 private:
  void Register() override;
  void Unlock() override;
};

/// An obstacle that goes as soon as its items are delivered. It takes no notice of coins and
/// reports no quest.
class BlockObj : public GroupCloud {
 public:
  void CheckIfEnough() override;
};

}  // namespace game
