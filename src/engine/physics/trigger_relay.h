#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref_list.h"
#include "engine/physics/collider.h"

namespace engine {

/// Turns the contacts between its object's colliders and those of one tag into events. Every enter
/// is followed by one exit, also when the relay itself is switched off.
class TriggerRelay : public Component {
 public:
  explicit TriggerRelay(std::string tag) : tag_(std::move(tag)) {}

  Event<Collider&> onEnter;
  /// In every frame after the one of the enter.
  Event<Collider&> onStay;
  Event<Collider&> onExit;

  bool IsOccupied() const { return !inside_.IsEmpty(); }

 private:
  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::string tag_;
  RefList<Collider> inside_;
};

/// Gives `object` a trigger of `shape` and a relay for `tag`.
TriggerRelay& AddTrigger(SceneObject& object, Shape shape, std::string tag);

}  // namespace engine
