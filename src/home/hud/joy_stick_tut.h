#pragma once

#include "core/messages/message.h"
#include "engine/ui/rect_transform.h"

namespace game {

/// Shows how to walk to a player who has left the joystick alone for a while, until he has walked
/// enough to know how, in this run or in those before it.
class JoyStickTut : public Component, public IMessageHandle {
 public:
  Ref<SceneObject> tutAnim;
  /// Where the hint shows while it leaves the player in view.
  Placement restingPlace;
  /// The idle seconds between two looks at whether the hint would help.
  float timeCount = 12;

  void Handle(const Message& /*message*/) override { tutAnim->SetActive(true); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  /// Hides the hint while a window is open, which it would lie over, and shows it again once the
  /// last window has closed. Whether a window is open.
  bool KeepOffWindows();
  /// The offsets from the resting place, in canvas units, that the hint may take, nearest first,
  /// for a hint that spans `resting` of the screen there.
  std::vector<Vec2> Spots(const Rect& resting) const;
  /// Moves the hint to where it hides neither the player, as where the view has risen to show the
  /// guide circle, nor what he is meant to go to: a board, a bubble, a pad, a ring or a resource.
  void KeepClearOfWhatMatters();

  float timetmp_ = 0;
  /// The seconds for which the stick has been held over, in this run and those before it.
  float walkedSeconds_ = 0;
  /// Which of the spots the hint has taken, since it showed.
  std::size_t spot_ = 0;
  bool isPlaced_ = false;
  bool isHiddenByWindow_ = false;
};

}  // namespace game
