/*
 * Turns objects to match a camera's rotation, either once when enabled or in every `LateUpdate`.
 * Both components fall back on the main camera, and without any camera the object keeps its turn.
 */
#include "core/camera/camera_facing_billboard.h"

#include "core/messages/message_manager.h"
#include "engine/render/camera.h"

namespace game {
namespace {

float TurnOf(const SceneObject& object) {
  const Vec2 axis = object.World().xAxis;
  return Degrees(std::atan2(axis.y, axis.x));
}

void Face(SceneObject& object, const Ref<Camera>& camera) {
  // The rotation set is relative to the parent, which must exist: a camera at 30 degrees and a
  // parent at 10 give 20.
  if (camera) object.SetRotation(TurnOf(camera->Object()) - TurnOf(*object.Parent()));
}

}  // namespace

void CameraFacingBillboard::OnEnable() {
  if (!facingCamera) facingCamera = Camera::Main();
  Face(Object(), facingCamera);
  OnAfterFacingCamera();
  if (targetTransform) targetTransform->SetRotation(0);
}

void CameraFacingBillboardUpdate::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnCameraCanFacing});
  if (!facingCamera) facingCamera = Camera::Main();
}

void CameraFacingBillboardUpdate::OnDisable() { Unsubscribe(*this); }

void CameraFacingBillboardUpdate::Handle(const Message& /*message*/) {
  // Another chance to find the main camera if there was none in `OnEnable`.
  if (!facingCamera) facingCamera = Camera::Main();
}

void CameraFacingBillboardUpdate::LateUpdate() { Face(Object(), facingCamera); }

}  // namespace game
