/*
 * Translates SDL events into reports to `Input`, with positions in pixels from the bottom left
 * corner. `Listen` subscribes `Handle` to the window's events, and `Handle` sorts them by type.
 * The mouse holds back its moves until it has left the place of the press, while the fingers of a
 * touch screen are passed on directly.
 */
#include "engine/input/window_input.h"

#include <SDL.h>

#include "engine/base/service.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace engine {
namespace {

/// A hand that clicks also moves the mouse a little, which must not turn the tap into a drag.
constexpr float kMouseSlop = 4;

/// On a dense display a window's points are not its pixels.
Vec2 ToPixels(Uint32 windowId, int x, int y) {
  const Vec2 screen = Screen::Size();
  int width = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId))
    SDL_GetWindowSize(window, &width, nullptr);
  // With a screen 1600 pixels wide and a window of 800 points the scale is 2, so x 100 becomes
  // 200. The width sets the scale of both axes, and a window that is not found leaves it at 1.
  const Vec2 pixel = Vec2(x, y) * (width > 0 ? screen.x / static_cast<float>(width) : 1);
  return {pixel.x, screen.y - pixel.y};
}

/// SDL also reports a touch screen's first finger as a mouse.
bool IsLeftButton(const SDL_MouseButtonEvent& event) {
  return event.button == SDL_BUTTON_LEFT && event.which != SDL_TOUCH_MOUSEID;
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  // The cast keeps the low 16 bits of SDL's id, so fingers run from 1 to 65536 and never meet the
  // mouse's 0.
  const int finger = 1 + static_cast<Uint16>(event.fingerId);
  // SDL gives fractions of the window from the top left: (0.25, 0.25) on 800 by 600 becomes (200,
  // 450).
  const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
  if (event.type == SDL_FINGERDOWN) Input::Press(position, finger);
  if (event.type == SDL_FINGERMOTION) Input::Move(position, finger);
  if (event.type == SDL_FINGERUP) Input::Release(finger);
}

void HandleKey(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) Input::Type({&kBackspaceKey, 1});
  if (key == SDLK_ESCAPE) Input::Type({&kEscapeKey, 1});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Type({&kEnterKey, 1});
}

}  // namespace

void WindowInput::Listen() {
  Service<Window>().received.AddListener(*this, [this](const SDL_Event& event) { Handle(event); });
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (!IsLeftButton(event.button)) break;
      pressedAt_ = ToPixels(event.button.windowID, event.button.x, event.button.y);
      Input::Press(*pressedAt_);
      break;
    case SDL_MOUSEMOTION:
      // Sent whether or not the button is down, since `Input::Move` ignores a finger that is not
      // held.
      MoveMouse(ToPixels(event.motion.windowID, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (IsLeftButton(event.button)) Input::Release();
      break;
    case SDL_MOUSEWHEEL: Input::TurnWheel({mouse_, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_TEXTINPUT: Input::Type(event.text.text); break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym.sym); break;
    case SDL_WINDOWEVENT:
      // The release may go to another window, and without this the finger would then stay down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelTouches();
      break;
    default: break;
  }
}

void WindowInput::MoveMouse(Vec2 position) {
  mouse_ = position;
  // After a press at (100, 100) a move to (102, 102), about 2.8 away, is dropped, and one to (104,
  // 100) goes through. Clearing `pressedAt_` then lets later moves through too, even those back
  // near the start.
  if (pressedAt_ && Distance(*pressedAt_, position) < kMouseSlop) return;
  pressedAt_.reset();
  Input::Move(position);
}

}  // namespace engine
