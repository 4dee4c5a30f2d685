/*
 * Lays sprites out on a texture page, paints the page and describes it as JSON. The constructor
 * packs the trimmed boxes, keeps those that fit and leaves the rest in the caller's list for a
 * further page. Write and Describe then only read that layout, which is kept in art pixels and
 * scaled to pixels when painting. The page points to its sprites without owning them, so they must
 * outlive it.
 */
#include "page.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace pack_atlas {
namespace {

/// A sprite's edge is repeated this far, so that filtering never reaches its neighbours.
constexpr int kMargin = 1;
/// What counts as drawn for a sprite's outline: a pixel that tints the ground, as a shadow does.
constexpr std::uint8_t kDrawnAlpha = 48;

/// The outline of what the sprite draws, in art pixels from the top left of its frame.
std::vector<float> OutlineOf(const Cutout& sprite) {
  std::vector<float> corners;
  for (const auto& [x, y] : sprite.picture.Outline(kDrawnAlpha)) {
    // The outline counts pixels of the trimmed picture, while the result counts art pixels of the
    // frame: with trimmed.x = 5, a corner at 3.5 comes to 5 + 3.5 / 2 = 6.75.
    corners.push_back(static_cast<float>(sprite.trimmed.x) + x / kDensity);
    corners.push_back(static_cast<float>(sprite.trimmed.y) + y / kDensity);
  }
  return corners;
}

// Returns one box for each sprite in the order given, as the packer restores that order; the
// caller pairs them by index. The boxes include the margin on both sides, so a sprite of 10 by 10
// takes 12 by 12.
std::vector<stbrp_rect> Pack(const std::vector<const Cutout*>& sprites) {
  std::vector<stbrp_rect> rects;
  rects.reserve(sprites.size());
  for (const Cutout* sprite : sprites) {
    const Box& size = sprite->trimmed;
    rects.push_back({.w = size.width + 2 * kMargin, .h = size.height + 2 * kMargin});
  }
  // With as many nodes as the page is wide, the packer need not round widths up.
  std::vector<stbrp_node> nodes(Page::kSize);
  stbrp_context context;
  stbrp_init_target(&context, Page::kSize, Page::kSize, nodes.data(), Page::kSize);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  return rects;
}

std::string DescribeSprite(const Cutout& sprite, const Box& area) {
  return fmt::format(
      R"({{"name":{:?},"size":[{},{}],"pivot":[{}],"trim":[{},{}],"area":[{},{},{},{}],)"
      R"("borders":[{}],"isOpaque":{},"outline":[{}]}})",
      sprite.name, sprite.frame.width, sprite.frame.height, fmt::join(sprite.pivot, ","),
      sprite.trimmed.x, sprite.trimmed.y, area.x, area.y, area.width, area.height,
      fmt::join(sprite.borders, ","), sprite.picture.IsOpaque(), fmt::join(OutlineOf(sprite), ","));
}

}  // namespace

// `waiting` must not be empty: if nothing was placed, the error names the first sprite left over.
Page::Page(std::string name, std::vector<const Cutout*>& waiting) : name_(std::move(name)) {
  const std::vector<stbrp_rect> rects = Pack(waiting);
  std::vector<const Cutout*> left;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    if (rect.was_packed) {
      const Box& size = waiting[i]->trimmed;
      placed_.push_back(
          {waiting[i], {rect.x + kMargin, rect.y + kMargin, size.width, size.height}});
      // The page is only as high as its lowest box, margin included; its width stays kSize.
      height_ = std::max(height_, rect.y + rect.h);
    } else {
      left.push_back(waiting[i]);
    }
  }
  if (placed_.empty()) throw std::runtime_error(left.front()->name + " is larger than a page");
  waiting = std::move(left);
}

void Page::Write(const std::string& folder, int density) const {
  Picture page(kSize * density, height_ * density);
  const int margin = kMargin * density;
  for (const auto& [sprite, area] : placed_) {
    // Works on a copy, since the tasks for both densities read the same sprite at once.
    Picture picture = density == kDensity ? sprite->picture : sprite->picture.Halved();
    // Bleeding comes before the cut, so that the margin repeats the filled-in colours too.
    picture.Bleed();
    const Box box = area.Scaled(density);
    // The box starts outside the picture, which makes Cut repeat the edge there. At density 2 the
    // margin is 2 pixels on each side.
    page.Paste(picture.Cut({-margin, -margin, box.width + 2 * margin, box.height + 2 * margin}),
               box.x - margin, box.y - margin);
  }
  page.Write(fmt::format("{}/{}@{}x.png", folder, name_, density));
}

std::string Page::Describe() const {
  std::vector<std::string> sprites;
  sprites.reserve(placed_.size());
  for (const auto& [sprite, area] : placed_) sprites.push_back(DescribeSprite(*sprite, area));
  return fmt::format("{{\"name\":{:?},\"size\":[{},{}],\"sprites\":[\n{}]}}", name_, kSize, height_,
                     fmt::join(sprites, ",\n"));
}

}  // namespace pack_atlas
