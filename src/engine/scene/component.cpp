/*
 * Passes a component's switches on to the scene graph, which calls the hooks.
 */
#include "engine/scene/component.h"

#include "engine/base/service.h"
#include "engine/scene/scene_graph.h"

namespace engine {

Vec2 Component::Position() const { return object_->Position(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == isEnabled_) return;
  isEnabled_ = enabled;
  Service<SceneGraph>().Refresh({this});
}

void Component::Decline(Phase phase) {
  Service<SceneGraph>().Unlist(*this, phase);
  // `List` takes only `kUnlisted`, so later enabling never relists this phase.
  listIndex_[phase] = kDeclined;
}

}  // namespace engine
