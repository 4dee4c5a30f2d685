/*
 * Draws textured quads through SDL in batches. `AddQuad` gathers triangles for one texture, and
 * `Flush` sends them off when the texture, the clip or the blending changes, and before pixels are
 * read, streamed or presented. A texture is made at its first use by `Loaded`, which fills atlas
 * pages from their image at the current density. `textures_` goes by the address of a `Texture`,
 * which must therefore stay in place.
 */
#include "engine/render/graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/render/atlases.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

/// Up to this size of screen, the pages with one texel to an art pixel are sharp enough.
constexpr Vec2 kLowDensityScreen{570, 1010};

template <class T>
T* Checked(T* result, std::string_view what) {
  if (!result) throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
  return result;
}

SDL_Color ToBytes(const Color& color) {
  const auto byte = [](float share) {
    // Without the clamp, shares outside 0 to 1 would not fit the byte. 0.5 becomes 128.
    return static_cast<Uint8>(std::lround(Clamp01(share) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

int Rounded(float value) { return Truncate(std::round(value)); }

}  // namespace

void Graphics::Destroy::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

void Graphics::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Graphics::Graphics(SDL_Window& window)
    : renderer_(Checked(SDL_CreateRenderer(&window, -1, 0), "start drawing")) {}

Graphics::~Graphics() = default;

void Graphics::BeginFrame(Vec2 size, Color background) {
  // Both sides must be larger: 1080 by 1920 takes the pages of density 2, 1080 by 1000 those of 1.
  const int density = size.x > kLowDensityScreen.x && size.y > kLowDensityScreen.y ? 2 : 1;
  if (density != density_) {
    density_ = density;
    // `Loaded` and `Cache` make them anew when asked, so a reference got from either ends here.
    textures_.clear();
    cache_.reset();
  }
  size_ = size;
  drawCalls_ = 0;
  const SDL_Color color = ToBytes(background);
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void Graphics::AddQuad(const Texture& texture, const std::array<Corner, 4>& corners) {
  if (&texture != batchTexture_) {
    // `Flush` draws with `batchTexture_`, so it has to run before the change.
    Flush();
    batchTexture_ = &texture;
  }
  std::array<SDL_Vertex, 4> quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Corner& corner = corners[i];
    // A share of the size in art pixels, so it holds at either density.
    const Vec2 source = corner.source / texture.size;
    quad[i] = {{corner.position.x, size_.y - corner.position.y},
               ToBytes(corner.color),
               {source.x, source.y}};
  }
  // Two triangles along the diagonal from 0 to 2; the corners must follow each other round the
  // quad.
  vertices_.insert(vertices_.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

void Graphics::SetClip(const std::optional<Rect>& clip) {
  Flush();
  if (!clip) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return;
  }
  const int left = Rounded(clip->min.x);
  const int top = Rounded(size_.y - clip->max.y);
  // The edges are rounded, not the size, so neighbours meet: 10.4 to 20.6 becomes 10 to 21, 11
  // wide.
  const SDL_Rect rect{left, top, Rounded(clip->max.x) - left, Rounded(size_.y - clip->min.y) - top};
  // SDL takes an empty rectangle for no clip at all.
  const SDL_Rect offScreen{-1, -1, 1, 1};
  SDL_RenderSetClipRect(renderer_.get(), SDL_RectEmpty(&rect) ? &offScreen : &rect);
}

void Graphics::SetBlending(bool isBlending) {
  if (isBlending != isBlending_) Flush();
  isBlending_ = isBlending;
}

void Graphics::Flush() {
  if (vertices_.empty()) return;
  Guard("drawing", [this] {
    // Throws when a page cannot be loaded, and so stands inside the guard.
    SDL_Texture& texture = Loaded(*batchTexture_);
    SDL_SetTextureBlendMode(&texture, isBlending_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_.get(), &texture, vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
  });
  vertices_.clear();
  ++drawCalls_;
}

Bitmap Graphics::Read(int width, int height) {
  Flush();
  const int pitch = width * Bitmap::kChannels;
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * height)};
  const SDL_Rect rect{0, 0, width, height};
  SDL_RenderReadPixels(renderer_.get(), &rect, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch);
  return bitmap;
}

void Graphics::Present() {
  Flush();
  SDL_RenderPresent(renderer_.get());
}

// The place is in texels, not art pixels. Waiting quads are not flushed here; `Stream` does that
// itself.
void Graphics::Upload(const Texture& texture, int x, int y, const Bitmap& bitmap) {
  const SDL_Rect rect{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(&Loaded(texture), &rect, bitmap.pixels.data(), rect.w * Bitmap::kChannels);
}

TextureRegion Graphics::Stream(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  // Waiting quads may show the previous picture, which this one replaces.
  Flush();
  const Vec2 size(bitmap.width, bitmap.height);
  // `Loaded` then makes a texture of the new size; at an equal size the old one is filled again.
  if (size != stream_.size) textures_.erase(&stream_);
  stream_.size = size;
  Upload(stream_, 0, 0, bitmap);
  return {&stream_, {{0, 0}, size}};
}

PictureCache& Graphics::Cache() {
  if (!cache_) cache_ = std::make_unique<PictureCache>(*this);
  return *cache_;
}

SDL_Texture& Graphics::Loaded(const Texture& texture) {
  auto& loaded = textures_[&texture];
  if (loaded) return *loaded;
  const bool isPage = !texture.name.empty();
  const glm::ivec2 texels = glm::ivec2(texture.size) * (isPage ? density_ : 1);
  loaded.reset(Checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, texels.x, texels.y),
                       "make a texture"));
  SDL_SetTextureScaleMode(loaded.get(), SDL_ScaleModeLinear);
  // `loaded` must be set by now: `LoadPage` calls `Loaded` again, which would otherwise recurse
  // without end.
  if (isPage) LoadPage(texture);
  return *loaded;
}

void Graphics::LoadPage(const Texture& page) {
  const std::string address = fmt::format("atlas/{}@{}x.png", page.name, density_);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      Checked(IMG_Load(Assets::PathOf(address).value_or("").c_str()), "load " + address),
      SDL_FreeSurface);
  const SDL_Rect rect{0, 0, surface->w, surface->h};
  SDL_UpdateTexture(&Loaded(page), &rect, surface->pixels, surface->pitch);
  if (&page != Service<Atlases>().white.texture) return;
  const int side = Rounded(Atlases::kWhiteSize) * density_;
  const std::size_t bytes = static_cast<std::size_t>(side) * side * Bitmap::kChannels;
  // Goes right below the art, where `Atlases` expects `white`; there is room because the page's
  // size includes the spare strip. At density 2 the spot is 8 by 8 texels.
  Upload(page, 0, surface->h, {side, side, std::vector<std::uint8_t>(bytes, UINT8_MAX)});
}

}  // namespace engine
