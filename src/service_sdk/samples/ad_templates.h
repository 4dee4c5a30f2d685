#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace service_sdk {

/// The router, with the in-house controller and two out-house adapters below it.
void BuildAdRouter(engine::SceneObject& object);

/// Both fit either shape of screen.
void BuildInterstitialView(engine::SceneObject& object);
void BuildVideoView(engine::SceneObject& object);

void AddIconView(engine::SceneObject& parent, const engine::Placement& placement);

}  // namespace service_sdk
