#include "engine/render/window.h"

#include <SDL.h>

#include <glm/common.hpp>
#include <stdexcept>

#include "engine/render/graphics.h"

#if __has_feature(address_sanitizer)
/// Keeps the graphics drivers loaded: once they are gone, what they hold looks like a leak, from a
/// module that no suppression can name.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace engine {
namespace {

constexpr int kSmallestSide = 180;
constexpr int kTitleBarHeight = 40;

[[noreturn]] void Fail(std::string_view why) {
  throw std::runtime_error(fmt::format("cannot open a window: {}", why));
}

/// Left to choose, SDL would fall back on a driver that shows nothing, and the game would run
/// unseen.
const char* DriversFor(Display display) {
  if (display == Display::Offscreen) return "offscreen";
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
  return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// Shrinks a window that the desktop cannot hold, keeping its shape.
Vec2 FittedToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h - kTitleBarHeight) / size;
  return glm::round(size * std::min({room.x, room.y, 1.0f}));
}

}  // namespace

Window::Window() = default;

Window::~Window() {
  Close();
  if (hasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const ApplicationOptions& options) {
  display_ = options.display;
  title_ = options.title;
  size_ = Vec2(options.screenWidth, options.screenHeight);
  if (display_ == Display::None) return;
  StartVideo();
  if (display_ == Display::Window) size_ = FittedToDesktop(size_);
  Create();
}

void Window::Resize(int width, int height) {
  if (Vec2(width, height) == size_) return;
  if (display_ == Display::Window) SDL_SetWindowSize(window_, width, height);
  SetSize(width, height);
  if (display_ != Display::Offscreen) return;
  // An offscreen surface keeps the size with which it was made.
  Close();
  Create();
}

void Window::PumpEvents() {
  SDL_Event event;
  while (window_ && SDL_PollEvent(&event)) Handle(event);
}

void Window::KeepAwake(bool keepsAwake) {
  if (window_) keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::StartVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversFor(display_), SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // With a window SIGINT and SIGTERM arrive as a quit event; without one they end the process.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, display_ == Display::Window ? "0" : "1");
  hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!hasVideo_) Fail(fmt::format("there is no display ({})", SDL_GetError()));
}

void Window::Create() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             Truncate(size_.x), Truncate(size_.y),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) Fail(SDL_GetError());
  if (display_ == Display::Window) SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
  graphics_ = std::make_unique<Graphics>(*window_);
}

void Window::Close() {
  graphics_.reset();
  if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

void Window::Handle(const SDL_Event& event) {
  received(event);
  Application& application = Application::Current();
  if (event.type == SDL_QUIT) application.RequestQuit();
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: SetSize(event.window.data1, event.window.data2); break;
    case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: application.SetPaused(false); break;
    default: break;
  }
}

void Window::SetSize(int width, int height) {
  const Vec2 size(width, height);
  if (std::exchange(size_, size) != size) resized();
}

}  // namespace engine
