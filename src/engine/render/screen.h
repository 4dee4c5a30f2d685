#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/render/texture.h"

namespace engine {

/// The window, or what stands in for it. Screen pixels count from the bottom left corner.
class Screen {
 public:
  static Vec2 Size();
  static void Resize(int width, int height);
  static Event<>& Resized();

  /// Draws the scenes as they are now and waits for the picture. Does nothing with `Display::None`.
  static void Draw();
  /// Draws and returns the picture; throws with `Display::None`.
  static Bitmap Capture();
  static void CapturePng(const std::string& path);
  /// How many the last picture took.
  static int DrawCalls();
};

}  // namespace engine
