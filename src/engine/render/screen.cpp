/*
 * Paints the scenes through the window's `Graphics`, either to present them or to read them back
 * as a picture. Both ways share `PaintScenes`, and sizes come from the `Window` service.
 * `FindGraphics` may give null: then `Draw` does nothing, `DrawCalls` gives 0 and `Capture`
 * throws.
 */
#include "engine/render/screen.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/base/service.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

void PaintScenes(Graphics& graphics) {
  const Camera* camera = Camera::Main();
  // Without a main camera the background is black.
  graphics.BeginFrame(Screen::Size(), camera ? camera->background : Color::Hex(0x000000));
  Painter painter(graphics);
  DrawList(Scenes::Root()).Draw(painter);
}

}  // namespace

Vec2 Screen::Size() { return Service<Window>().Size(); }

void Screen::Resize(int width, int height) { Service<Window>().Resize(width, height); }

Event<>& Screen::Resized() { return Service<Window>().resized; }

void Screen::Draw() {
  Graphics* graphics = Service<Window>().FindGraphics();
  if (!graphics) return;
  PaintScenes(*graphics);
  // Presenting to no screen returns at once; reading a pixel makes the driver finish.
  if (Application::Current().Options().display == Display::Offscreen) graphics->Read(1, 1);
  graphics->Present();
}

Bitmap Screen::Capture() {
  Graphics* graphics = Service<Window>().FindGraphics();
  if (!graphics) throw std::logic_error("nothing is drawn without a display");
  // Paints a frame of its own and reads it without presenting it.
  PaintScenes(*graphics);
  return graphics->Read(Truncate(Size().x), Truncate(Size().y));
}

void Screen::CapturePng(const std::string& path) {
  Bitmap picture = Capture();
  // The surface borrows the pixels of `picture`, which must outlive it. The rows are packed, so
  // the pitch is just the width times the channels.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 0,
                                         picture.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
  const bool isSaved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  // Accepts null, so a surface that could not be made needs no case of its own.
  SDL_FreeSurface(surface);
  if (!isSaved) throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
}

int Screen::DrawCalls() {
  const Graphics* graphics = Service<Window>().FindGraphics();
  return graphics ? graphics->DrawCalls() : 0;
}

}  // namespace engine
