#pragma once

#include "core/messages/message.h"

namespace game {

/// Shows how to walk to a player who has left the joystick alone for a while.
class JoyStickTut : public Component, public IMessageHandle {
 public:
  Ref<SceneObject> tutAnim;
  /// The idle seconds between two looks at whether the hint would help.
  float timeCount = 12;

  void Handle(const Message& /*message*/) override { tutAnim->SetActive(true); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  float timetmp_ = 0;
};

}  // namespace game
