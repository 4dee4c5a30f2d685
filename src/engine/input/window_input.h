#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/base/ref.h"

union SDL_Event;

namespace engine {

/// Reports the window's mouse, touch screen and keyboard to `Input`. The left button is finger 0.
class WindowInput : public Referable {
 public:
  void Listen();

 private:
  void Handle(const SDL_Event& event);
  void MoveMouse(Vec2 position);

  Vec2 mouse_{0, 0};
  /// Where the button went down, for as long as the mouse has stayed close to there.
  std::optional<Vec2> pressedAt_;
};

}  // namespace engine
