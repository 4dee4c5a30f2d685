#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class Enemy;
class PlayerController;

/// Enemies that appear together. They stay switched off until the group is shown.
class GroupEnemy : public Component {
 public:
  std::vector<Ref<Enemy>> enemies;
  /// Shown with the group; may be left out.
  Ref<SceneObject> border;

  void ShowEnemy();
  void HideEnemy();
  /// Shows the group while the quest of its object's `SetupTut` is under way.
  void SetupTut();
  void SetupTutDone();
  /// Sends every one of them that stands or walks home after the player.
  void HuntAll(PlayerController& player);
  /// None of them is alive.
  bool CheckClearGr() const;

 private:
  Routine HideLater();

  bool isShown_ = false;
};

}  // namespace game
