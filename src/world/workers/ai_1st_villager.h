#pragma once

#include <vector>

#include "world/workers/villager.h"

namespace game {

enum class AINormalState { Idle, Moving, Wandering };

/// The elder of the opening, who walks where the story sends him and afterwards strolls about.
class AI1stVillager : public Villager {
 public:
  AINormalState state = AINormalState::Idle;
  /// Where the story has him wait for the player.
  Ref<SceneObject> villagerPoint;
  /// The seconds for which he rests between two strolls.
  float timeIdle = 10;
  std::vector<Ref<SceneObject>> listWander;
  bool canMove = false;

  void ChangeDestination(SceneObject& destination);
  /// Lets him stroll.
  void SetupTutDone() { canMove = true; }

 private:
  void Update() override;
  void Rest();
  void Arrive();

  float timetmp_ = 0;
};

}  // namespace game
