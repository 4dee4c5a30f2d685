#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class Collider;
class Image;
class Label;
class ParticleSystem;
class ScrollView;
class Slider;
class SpriteRenderer;
class TriggerRelay;
struct Sprite;
}  // namespace engine

/// The game is written in the engine's words.
namespace game {

using namespace engine;

/// For the parts of a template that may be left out.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace game
