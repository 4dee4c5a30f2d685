/*
 * Holds the pixel work behind the atlas: reading and writing PNG files, finding what is drawn, and
 * cutting, shrinking and pasting. Colours are stored without their alpha multiplied in, so Halved
 * and Bleed both average through Mean, which weighs each colour by its alpha. Bleed and Paste
 * change the picture in place, while Cut and Halved return a new one.
 */
#include "picture.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pack_atlas {

Picture Picture::Read(const std::string& path) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&png, path.c_str())) {
    // Set between the two calls, this makes libpng convert whatever the file holds to four bytes a
    // pixel, the layout of Pixel.
    png.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, picture.pixels_.data(), 0, nullptr)) return picture;
  }
  throw std::runtime_error(path + ": " + png.message);
}

void Picture::Write(const std::string& path) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width_),
                .height = static_cast<png_uint_32>(height_),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
    throw std::runtime_error(path + ": " + png.message);
  }
}

bool Picture::IsOpaque() const {
  return std::all_of(pixels_.begin(), pixels_.end(), [](Pixel p) { return p.a == UINT8_MAX; });
}

Box Picture::Content() const {
  // The limits start crossed over, so a picture with nothing in it ends with right <= left and
  // gives an empty box. Right and bottom lie one past the last pixel: a lone pixel at (3, 5) gives
  // {3, 5, 1, 1}.
  int left = width_;
  int top = height_;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right > left ? Box{left, top, right - left, bottom - top} : Box();
}

std::vector<std::array<float, 2>> Picture::Outline(std::uint8_t minAlpha) const {
  using Point = std::array<float, 2>;
  // The middles of the first and last such pixel of each row are enough for the hull: as drawn,
  // a pixel of the screen shows what lies at its middle.
  std::vector<Point> points;
  for (int y = 0; y < height_; ++y) {
    int left = width_;
    int right = -1;
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a < minAlpha) continue;
      left = std::min(left, x);
      right = x;
    }
    if (right < left) continue;
    const float middle = static_cast<float>(y) + 0.5f;
    points.push_back({static_cast<float>(left) + 0.5f, middle});
    points.push_back({static_cast<float>(right) + 0.5f, middle});
  }
  // Positive when the way from `a` over `b` to `c` turns clockwise on the page, which has y down.
  const auto turn = [](const Point& a, const Point& b, const Point& c) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  };
  if (points.empty()) return {};
  // Sorted by x, then y, the points are walked twice, there and back. The first pass builds the
  // hull along the bottom of the page from left to right, the second returns along the top.
  std::ranges::sort(points);
  std::vector<Point> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t base = hull.size();
    for (const Point& point : points) {
      // Drops the last corner while it turns clockwise or lies on a straight line. `base` keeps
      // the second pass from eating into the first one's corners.
      while (hull.size() >= base + 2 && turn(hull[hull.size() - 2], hull.back(), point) >= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of a pass is also the first of the next. A lone pixel, whose row adds its
    // middle twice, comes out as two equal corners.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  // Drops the corner that cuts off the least, until each would cut off an art pixel or more.
  constexpr float kLeastArea = 8;
  // `turn` gives twice the area of the triangle, so 8 means 4 pixels, the 2 by 2 of one art pixel;
  // it has to change along with kDensity. Each removal alters the triangles of both neighbours,
  // hence all are measured again.
  while (hull.size() > 3) {
    std::size_t least = 0;
    float leastArea = kLeastArea;
    for (std::size_t i = 0; i < hull.size(); ++i) {
      const Point& before = hull[(i + hull.size() - 1) % hull.size()];
      const Point& after = hull[(i + 1) % hull.size()];
      const float area = std::abs(turn(before, hull[i], after));
      if (area < leastArea) {
        least = i;
        leastArea = area;
      }
    }
    if (leastArea >= kLeastArea) break;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(least));
  }
  return hull;
}

// The picture must have at least one pixel, or the clamps have no valid range. With box.x = -2,
// the first three columns all show column 0.
Picture Picture::Cut(const Box& box) const {
  Picture part(box.width, box.height);
  for (int y = 0; y < box.height; ++y) {
    const int row = std::clamp(box.y + y, 0, height_ - 1);
    for (int x = 0; x < box.width; ++x) {
      part.At(x, y) = At(std::clamp(box.x + x, 0, width_ - 1), row);
    }
  }
  return part;
}

// An odd last row or column is dropped.
Picture Picture::Halved() const {
  Picture half(width_ / 2, height_ / 2);
  for (int y = 0; y < half.height_; ++y) {
    for (int x = 0; x < half.width_; ++x) half.At(x, y) = Mean({2 * x, 2 * y, 2, 2});
  }
  return half;
}

void Picture::Bleed() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a != 0) continue;
      At(x, y) = Mean({x - 1, y - 1, 3, 3});
      // Keeps the pixel transparent, so that it counts for nothing in the means of later pixels.
      // Colour thus spreads by one pixel only, whatever the order of the walk.
      At(x, y).a = 0;
    }
  }
}

// Replaces whole rows, alpha included, without blending or clipping: the picture must lie fully
// inside this one.
void Picture::Paste(const Picture& picture, int x, int y) {
  for (int row = 0; row < picture.height_; ++row) {
    std::copy_n(&picture.At(0, row), picture.width_, &At(x, y + row));
  }
}

// Pixels of `box` beyond the edge count as transparent. One opaque pixel of red 255 among three
// transparent ones keeps red 255 and gets alpha (255 + 2) / 4 = 64.
Picture::Pixel Picture::Mean(const Box& box) const {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  for (int y = std::max(box.y, 0); y < std::min(box.Bottom(), height_); ++y) {
    for (int x = std::max(box.x, 0); x < std::min(box.Right(), width_); ++x) {
      const Pixel& pixel = At(x, y);
      red += pixel.r * pixel.a;
      green += pixel.g * pixel.a;
      blue += pixel.b * pixel.a;
      alpha += pixel.a;
    }
  }
  // Without any alpha there is no colour to share out, and the divisions below would be by zero.
  if (alpha == 0) return {};
  const auto share = [](int sum, int count) {
    return static_cast<std::uint8_t>((sum + count / 2) / count);
  };
  return {share(red, alpha), share(green, alpha), share(blue, alpha),
          share(alpha, box.width * box.height)};
}

}  // namespace pack_atlas
