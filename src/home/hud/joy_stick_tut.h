#pragma once

#include "core/messages/message.h"
#include "engine/ui/rect_transform.h"

namespace game {

/// Shows how to walk to a player who has left the joystick alone for a while.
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
  /// Lifts the hint over the player's head while it would hide him, as where the view has risen
  /// to show the guide circle.
  void KeepPlayerInView();

  float timetmp_ = 0;
};

}  // namespace game
