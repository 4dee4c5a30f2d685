#pragma once

#include "core/messages/message.h"

namespace engine {
class Camera;
}

namespace game {

/// Turns its object upright on the screen whenever it is switched on.
class CameraFacingBillboard : public Component {
 public:
  /// The main camera when there is none.
  Ref<Camera> facingCamera;
  /// Loses its own turn afterwards.
  Ref<SceneObject> targetTransform;
  Event<> OnAfterFacingCamera;

 private:
  void OnEnable() override;
};

/// Keeps its object upright on the screen.
class CameraFacingBillboardUpdate : public Component, public IMessageHandle {
 public:
  Ref<Camera> facingCamera;

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace game
