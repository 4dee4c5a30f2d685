/*
 * Reads the index of packed pages and turns its records into sprites that are looked up by name.
 * Measures from the top left, y down, become rectangles and corners around the pivot, y up. The
 * sprites point at their page in `pages`, and the main page is made taller than its packed art.
 */
#include "engine/render/atlases.h"

#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr std::string_view kIndexAddress = "atlas/index.json";
constexpr std::string_view kMainPage = "main";

/// Measures are art pixels from the top left of the frame, or of the page for `area`.
struct PackedSprite {
  std::string name;
  Vec2 size{0, 0};
  Vec2 pivot{0, 0};
  Vec2 trim{0, 0};
  std::vector<float> area;
  std::vector<float> borders;
  bool isOpaque = false;
  /// Corners, x then y, of the convex outline of what it draws.
  std::vector<float> outline;

  void Describe(Fields& field) {
    field("name", name);
    field("size", size);
    field("pivot", pivot);
    field("trim", trim);
    field("area", area);
    field("borders", borders);
    field("isOpaque", isOpaque);
    field("outline", outline);
    field.Check(area.size() == 4 && borders.size() == 4, "area and borders need four numbers");
    field.Check(outline.size() % 2 == 0, "the outline needs pairs of numbers");
  }

  Rect FromPivot(Vec2 topLeft, Vec2 extent) const {
    // With the pivot at (8, 16), a part 10 by 12 at (2, 4) runs from (-6, 0) to (4, 12).
    const Vec2 min{topLeft.x - pivot.x, pivot.y - topLeft.y - extent.y};
    return {min, min + extent};
  }

  std::vector<Vec2> Outline() const {
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i + 1 < outline.size(); i += 2) {
      corners.push_back({outline[i] - pivot.x, pivot.y - outline[i + 1]});
    }
    return corners;
  }

  Sprite On(const Texture& page) const {
    const Vec2 corner{area[0], area[1]};
    const Vec2 extent{area[2], area[3]};
    return {.name = name,
            .frame = FromPivot({0, 0}, size),
            .trimmed = FromPivot(trim, extent),
            .borders = {borders[0], borders[1], borders[2], borders[3]},
            .region = {&page, {corner, corner + extent}},
            .isOpaque = isOpaque,
            .outline = Outline()};
  }
};

struct PackedPage {
  Texture texture;
  std::vector<PackedSprite> sprites;

  void Describe(Fields& field) {
    field("name", texture.name);
    field("size", texture.size);
    field("sprites", sprites);
  }
};

}  // namespace

Atlases::Atlases() {
  for (const PackedPage& packed : Assets::ReadRecord<std::vector<PackedPage>>(kIndexAddress)) {
    // A deque leaves its elements in place as it grows at the end, which the pointers in the
    // regions rely on.
    Texture& page = pages.emplace_back(packed.texture);
    for (const PackedSprite& sprite : packed.sprites) sprites[sprite.name] = sprite.On(page);
    if (page.name != kMainPage) continue;
    // Taken before the page grows, so the spare strip starts right under the art: a height of 1024
    // becomes 1536, with the strip from 1024 on.
    const Vec2 corner{0, page.size.y};
    page.size.y += kSpareHeight;
    spare = {&page, {corner, page.size}};
    // The rim of one pixel is left out, so that linear filtering mixes in no neighbours.
    white = {&page, Rect{corner, corner + kWhiteSize}.Grown(-1)};
  }
}

}  // namespace engine
