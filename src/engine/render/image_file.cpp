/*
 * Turns the bytes of an image file into a bitmap of packed RGBA rows: one function decodes them
 * from memory, the other checks the size and converts the pixels.
 */
#include "engine/render/image_file.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Load(std::string_view bytes) {
  const auto close = [](SDL_RWops* file) { SDL_RWclose(file); };
  const std::unique_ptr<SDL_RWops, decltype(close)> owned(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  SDL_RWops* file = owned.get();
  // Each test puts the stream back where it began, so the load still starts at the first byte.
  // `freesrc` is 0 because `owned` closes the stream.
  const bool isKnown = IMG_isPNG(file) || IMG_isJPG(file) || IMG_isWEBP(file) || IMG_isGIF(file);
  return {isKnown ? IMG_Load_RW(file, /*freesrc=*/0) : nullptr, SDL_FreeSurface};
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  const Surface loaded = Load(bytes);
  if (!loaded || !IsDrawableSize(loaded->w, loaded->h)) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  Bitmap bitmap{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded to `pitch` bytes, so they are copied one by one.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + rgba->w * Bitmap::kChannels);
  }
  return bitmap;
}

}  // namespace engine
