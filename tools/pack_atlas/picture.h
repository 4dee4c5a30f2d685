#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pack_atlas {

/// Sheets are rendered with this many pixels to an art pixel.
inline constexpr int kDensity = 2;

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  Box Scaled(int factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
  bool Overlaps(const Box& other) const {
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
  }
};

/// Pixels whose alpha is not premultiplied, top row first.
class Picture {
 public:
  struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
  };

  Picture() = default;
  Picture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
  static Picture Read(const std::string& path);
  void Write(const std::string& path) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsOpaque() const;
  /// The smallest box around all that is not transparent; empty when nothing is.
  Box Content() const;
  /// The smallest convex outline round the pixels that are at least `minAlpha` opaque, in pixels
  /// from the top left; empty when none is. Corners that stand out by less
  /// than an art pixel are left off.
  std::vector<std::array<float, 2>> Outline(std::uint8_t minAlpha) const;

  /// Where `box` reaches over the edge, the edge's pixels repeat.
  Picture Cut(const Box& box) const;
  Picture Halved() const;
  /// Gives transparent pixels the colour of their neighbours, so that filtering leaves no dark
  /// fringe.
  void Bleed();
  void Paste(const Picture& picture, int x, int y);

 private:
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }
  /// The mean of the pixels in `box`, each counting by its alpha.
  Pixel Mean(const Box& box) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace pack_atlas
