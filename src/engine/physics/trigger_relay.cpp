/*
 * Keeps the colliders of one tag that are in contact in `inside_`, and fires an event when one
 * comes, stays or goes. Disabling sends those still inside through the exit handler.
 */
#include "engine/physics/trigger_relay.h"

#include "engine/scene/scene_object.h"

namespace engine {

void TriggerRelay::Awake() {
  for (const auto& component : Object().Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Sense(tag_);
  }
}

void TriggerRelay::OnDisable() {
  for (Collider* other : inside_.All()) OnTriggerExit(*other);
}

void TriggerRelay::OnTriggerEnter(Collider& other) {
  if (!IsActiveAndEnabled() || !other.HasTag(tag_) || !other.IsActiveAndEnabled()) return;
  if (inside_.Contains(other)) return;
  // Listed before the event, so that a handler already finds `IsOccupied` true.
  inside_.Add(other);
  onEnter(other);
}

void TriggerRelay::OnTriggerStay(Collider& other) {
  if (inside_.Contains(other)) {
    onStay(other);
  } else {
    // The relay was off when the contact began.
    OnTriggerEnter(other);
  }
}

void TriggerRelay::OnTriggerExit(Collider& other) {
  if (!inside_.Contains(other)) return;
  inside_.Remove(other);
  onExit(other);
}

TriggerRelay& AddTrigger(SceneObject& object, Shape shape, std::string tag) {
  // The collider goes first: `Awake` finds only components that are there when it runs.
  object.Add<Collider>(std::move(shape), ColliderKind::Trigger);
  return object.Add<TriggerRelay>(std::move(tag));
}

}  // namespace engine
