#pragma once

#include "world/land/land_group.h"

namespace game {

class IActiveWithGround;

/// A plot that lies in plain view behind blocks.
class GroupGround : public LandGroup {
 public:
  /// Each has a component that is an `IActiveWithGround`.
  std::vector<Ref<SceneObject>> activeWithGrounds;

  void OnPlayerEnter(Collider& other) override;
  void OnPlayerExit(Collider& other) override;

  void FirstActiveAll();
  void ActiveAll();
  void DeactivateAll();

 private:
  void Register() override;
  void TellAll(void (IActiveWithGround::*operation)());
};

}  // namespace game
