#pragma once

#include <memory>

#include "engine/app/application.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Graphics;

/// The service that holds the window and pumps its events. For the engine's own use; the game goes
/// through `Screen`.
class Window {
 public:
  Window();
  ~Window();

  /// Throws, with a message for the user, when the display cannot be had.
  void Open(const ApplicationOptions& options);
  Vec2 Size() const { return size_; }
  void Resize(int width, int height);
  /// None with `Display::None`.
  Graphics* FindGraphics() const { return graphics_.get(); }

  void PumpEvents();
  void KeepAwake(bool keepsAwake);

  Event<> resized;
  /// Every event, for input to pick from.
  Event<const SDL_Event&> received;

 private:
  void StartVideo();
  void Create();
  void Close();
  void Handle(const SDL_Event& event);
  void SetSize(int width, int height);

  Display display_ = Display::None;
  std::string title_;
  Vec2 size_{0, 0};
  bool hasVideo_ = false;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace engine
