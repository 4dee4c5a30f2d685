#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kMainFont = "fonts/main.ttf";
constexpr std::string_view kFallbackFont = "fonts/fallback.ttc";
/// Large enough for measures in whole pixels to be exact.
constexpr int kMeasuringSize = 1000;
constexpr SDL_Color kWhite{0xff, 0xff, 0xff, 0xff};
constexpr SDL_Color kBlack{0, 0, 0, 0xff};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

FontHandle OpenFont(std::string_view address) {
  FontHandle font(TTF_OpenFont(Assets::PathOf(address).value_or("").c_str(), kMeasuringSize),
                  TTF_CloseFont);
  if (!font) throw std::runtime_error(fmt::format("{}: {}", address, TTF_GetError()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

int FloorDivide(int value, int divisor) {
  return Truncate(std::floor(static_cast<double>(value) / divisor));
}

/// One byte of coverage a pixel, and the pen's place among the pixels, from the top left.
struct Coverage {
  SurfaceHandle surface{nullptr, SDL_FreeSurface};
  SDL_Point pen{};

  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x];
  }

  /// Adds what `other` covers, with the two pens on the same spot.
  void Merge(const Coverage& other) {
    for (int y = 0; y < surface->h; ++y) {
      auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < surface->w; ++x) {
        row[x] = std::max<int>(row[x], other.At(x - pen.x + other.pen.x, y - pen.y + other.pen.y));
      }
    }
  }

  /// The smallest rectangle around what is inked.
  SDL_Rect Ink() const {
    SDL_Point low{surface->w, surface->h};
    SDL_Point high{-1, -1};
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        if (At(x, y) == 0) continue;
        low = {std::min(low.x, x), std::min(low.y, y)};
        high = {std::max(high.x, x), std::max(high.y, y)};
      }
    }
    return {low.x, low.y, high.x + 1 - low.x, high.y + 1 - low.y};
  }

  std::uint8_t Average(int left, int top, int side) const {
    int sum = 0;
    for (int y = top; y < top + side; ++y) {
      for (int x = left; x < left + side; ++x) sum += At(x, y);
    }
    return static_cast<std::uint8_t>(sum / (side * side));
  }
};

/// Averages squares of `side` pixels that line up with the pen. An empty pixel is left all round,
/// so that the edges stay soft when the picture is scaled.
GlyphPicture Reduce(const Coverage& coverage, int side) {
  const SDL_Rect ink = coverage.surface ? coverage.Ink() : SDL_Rect{};
  if (ink.w <= 0) return {{1, 1, std::vector<std::uint8_t>(Bitmap::kChannels)}};
  const int left = FloorDivide(ink.x - coverage.pen.x, side) - 1;
  const int top = FloorDivide(ink.y - coverage.pen.y, side) - 1;
  const int right = FloorDivide(ink.x + ink.w - 1 - coverage.pen.x, side) + 2;
  const int bottom = FloorDivide(ink.y + ink.h - 1 - coverage.pen.y, side) + 2;

  GlyphPicture picture{{right - left, bottom - top}, {{left, -bottom}, {right, -top}}};
  std::vector<std::uint8_t>& pixels = picture.bitmap.pixels;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const auto alpha =
          coverage.Average(coverage.pen.x + x * side, coverage.pen.y + y * side, side);
      pixels.insert(pixels.end(), {0xff, 0xff, 0xff, alpha});
    }
  }
  return picture;
}

}  // namespace

class Font::Face {
 public:
  explicit Face(std::string_view address)
      : measuring_(OpenFont(address)), drawing_(OpenFont(address)) {}

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character); }

  /// The width of the characters as they are set side by side, and of a letter at either end, which
  /// keeps their overhang out of the measure.
  float FramedWidth(std::initializer_list<char32_t> characters) const {
    std::string text = "H";
    for (const char32_t character : characters) AppendCodePoint(text, character);
    text += "H";
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
  }

  float Advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  Coverage Draw(const GlyphSpec& spec) {
    TTF_SetFontSize(drawing_.get(), spec.size);
    Coverage letter = Stroke(spec.character, 0);
    if (letter.surface && spec.swell > 0) {
      Coverage rim = Stroke(spec.character, spec.swell);
      if (rim.surface) rim.Merge(letter);
      letter = std::move(rim);
    }
    letter.pen.x -= spec.shift;
    return letter;
  }

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  /// A band that reaches `reach` to either side of the letter's edge; for 0, the letter itself.
  Coverage Stroke(char32_t character, int reach) {
    TTF_Font* font = drawing_.get();
    TTF_SetFontOutline(font, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The library grows its picture to the left and upwards as far as the glyph needs.
    const SDL_Point pen{std::max(0, -left) + reach, std::max(top, TTF_FontAscent(font)) + reach};
    TTF_SetFontOutline(font, reach);
    SDL_Surface* surface = TTF_RenderGlyph32_Shaded(font, character, kWhite, kBlack);
    return {{surface, SDL_FreeSurface}, pen};
  }

  Library library_;
  FontHandle measuring_;
  FontHandle drawing_;
};

std::uint64_t GlyphSpec::Key() const {
  constexpr int kFieldBits = 10;
  std::uint64_t key = character;
  for (const int field : {oversampling, size, swell, shift}) key = key << kFieldBits | field;
  return key;
}

Font::Font() : main_(std::make_unique<Face>(kMainFont)) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) entry->second = FaceFor(character).Advance(character);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
  // Glyphs are drawn one by one, so the ligatures that start with an f must not narrow the pair.
  if (isNew && left != U'f' && main_->Has(left) && main_->Has(right)) {
    entry->second = main_->FramedWidth({left, right}) - main_->FramedWidth({left}) -
                    main_->FramedWidth({right}) + main_->FramedWidth({});
  }
  return entry->second;
}

GlyphPicture Font::Rasterise(const GlyphSpec& spec) {
  return Reduce(FaceFor(spec.character).Draw(spec), spec.oversampling);
}

Font::Face& Font::FaceFor(char32_t character) {
  if (main_->Has(character)) return *main_;
  if (!fallback_) fallback_ = std::make_unique<Face>(kFallbackFont);
  return *fallback_;
}

}  // namespace engine
