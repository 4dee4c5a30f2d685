#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class NavAgent;
}

namespace game {

class BubbleText;
class MecanimAnimationController;

/// What the workers and the elder share: they walk on the grid, turn and speak.
class Villager : public Component {
 public:
  Ref<NavAgent> agent;
  Ref<MecanimAnimationController> anim;
  /// May be left out.
  Ref<BubbleText> bubbleText;

  /// Without `isHide` the bubble stays until it is replaced or hidden.
  void ShowBubble(std::string term, bool isHide);
  virtual void ChangePose(Vec2 direction);

 protected:
  void HideBubble();
  /// Turns the body the way it is walking, if it is.
  void FaceAhead();

 private:
  void Face(float x);
};

}  // namespace game
