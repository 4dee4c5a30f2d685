#include "support/picture.h"

#include <algorithm>
#include <map>

#include "engine/physics/shape.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

/// The tint of every shadow in the art: ink green, a quarter opaque.
constexpr Color kShadowTint = Color::Hex(0x1f4d3a, 0.24f);
/// How far a shadow's pixel may be off its tint, filtered over the ground.
constexpr float kTintSlack = 0.1f;

/// Whether a pixel shows the shadow's tint alone, and not something drawn over it.
bool IsShadow(float alpha, const Color& overBlack) {
  if (std::abs(alpha - kShadowTint.a) > kTintSlack) return false;
  const auto near = [alpha](float shown, float tint) {
    return std::abs(shown / alpha - tint) < kTintSlack;
  };
  return near(overBlack.r, kShadowTint.r) && near(overBlack.g, kShadowTint.g) &&
         near(overBlack.b, kShadowTint.b);
}

/// The least alpha of what is drawn opaque, filtered at its edges.
constexpr float kOpaqueAlpha = 0.9f;
/// How much bluer than red a pixel of water is at the least; ground, wood, stone and foam are not.
constexpr float kWaterBlue = 0.25f;

/// Whether `pixel` lies within the convex `outline`, which runs anticlockwise.
bool IsInside(const std::vector<Vec2>& outline, Vec2 pixel) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    if ((b.x - a.x) * (pixel.y - a.y) - (b.y - a.y) * (pixel.x - a.x) < 0) return false;
  }
  return true;
}

}  // namespace

Picture Picture::Drawn(Vec2 anchor, const Keep& keep) {
  return Captured(anchor, keep, [](float alpha, const Color&) { return alpha >= kDrawnAlpha; });
}

Picture Picture::Opaque(Vec2 anchor, const Keep& keep) {
  return Captured(anchor, keep, [](float alpha, const Color&) { return alpha >= kOpaqueAlpha; });
}

Picture Picture::Base(Vec2 anchor, const Keep& keep) {
  // What lies on the ground before the foot, and its shadow wherever that shows.
  std::vector<Pixel> ground = Captured(anchor, keep, IsShadow).pixels_;
  const Picture drawn = Drawn(anchor, keep);
  for (const Pixel pixel : drawn.pixels_) {
    if (pixel.y <= 0) ground.push_back(pixel);
  }
  if (ground.size() < 3) return {};
  int depth = 0;
  for (const Pixel pixel : ground) depth = std::max(depth, std::abs(pixel.y));
  // So is the foot of all that stands on it, such as a bush beside a house.
  std::map<int, int> lowest;
  for (const Pixel pixel : drawn.pixels_) {
    const auto [column, isNew] = lowest.try_emplace(pixel.x, pixel.y);
    if (!isNew) column->second = std::min(column->second, pixel.y);
  }
  for (const auto [x, y] : lowest) {
    if (y <= depth) ground.push_back({x, y});
  }
  // A base is drawn round the foot, so the far half that what stands on it hides is as deep as
  // the near half that shows.
  std::vector<Vec2> corners;
  for (const Pixel pixel : ground) {
    corners.emplace_back(pixel.x, pixel.y);
    corners.emplace_back(pixel.x, -pixel.y);
  }
  const std::vector<Vec2> outline = Shape::Hull(std::move(corners)).points;
  Picture base = drawn.Blank();
  for (int y = -depth; y <= depth; ++y) {
    for (int x = drawn.min_.x; x <= drawn.max_.x; ++x) {
      if (IsInside(outline, Vec2(x, y))) base.pixels_.push_back({x, y});
    }
  }
  base.Index();
  return base;
}

Picture Picture::Painted(Vec2 anchor, const Keep& keep, const std::vector<Color>& colours) {
  const Picture shown = Captured(anchor, keep, [&colours](float alpha, const Color& overBlack) {
    const auto isPaint = [&overBlack](const Color& paint) {
      return std::abs(overBlack.r - paint.r) < kTintSlack &&
             std::abs(overBlack.g - paint.g) < kTintSlack &&
             std::abs(overBlack.b - paint.b) < kTintSlack;
    };
    return alpha >= kOpaqueAlpha && std::ranges::any_of(colours, isPaint);
  });
  // Where two other paints meet, filtering mixes a line of pixels that may pass for this one.
  return shown.Inner();
}

Picture Picture::Water(Vec2 anchor, const Keep& keep) {
  const Picture shown = Captured(anchor, keep, [](float alpha, const Color& overBlack) {
    return alpha < kDrawnAlpha || overBlack.b - overBlack.r > kWaterBlue * alpha;
  });
  // A glint of water between the planks of a deck is no water that anyone stands in.
  return shown.Inner();
}

Picture Picture::Inner() const {
  Picture inner = Blank();
  for (const Pixel pixel : pixels_) {
    if (IsInner(pixel)) inner.pixels_.push_back(pixel);
  }
  inner.Index();
  return inner;
}

Picture Picture::Captured(Vec2 anchor, const Keep& keep,
                          const std::function<bool(float, const Color&)>& counts) {
  const Bitmap overBlack = game::Captured(anchor, keep, Color::Hex(0x000000));
  const Bitmap overWhite = game::Captured(anchor, keep, Color::Hex(0xffffff));
  Camera& camera = *Camera::Main();
  const Vec2 lookedFrom = camera.Object().Position();
  camera.Object().SetPosition(anchor);
  const Affine toScreen = Camera::WorldToScreen();
  camera.Object().SetPosition(lookedFrom);

  Picture picture;
  picture.anchor_ = anchor;
  picture.pixelsPerUnit_ = toScreen.xAxis.x;
  const Vec2 middle = toScreen.Apply(anchor);
  const Pixel origin{Truncate(std::floor(middle.x)), Truncate(std::floor(middle.y))};
  picture.offCentre_ = middle - Vec2{origin.x, origin.y};
  for (int row = 0; row < overBlack.height; ++row) {
    for (int x = 0; x < overBlack.width; ++x) {
      const Color black = overBlack.At(x, row);
      const Color white = overWhite.At(x, row);
      const float shown = std::max({white.r - black.r, white.g - black.g, white.b - black.b});
      if (!counts(1 - shown, black)) continue;
      picture.pixels_.push_back({x - origin.x, overBlack.height - 1 - row - origin.y});
    }
  }
  picture.Index();
  return picture;
}

Picture Picture::Blank() const {
  Picture blank;
  blank.anchor_ = anchor_;
  blank.offCentre_ = offCentre_;
  blank.pixelsPerUnit_ = pixelsPerUnit_;
  return blank;
}

Picture Picture::Common(const Picture& other) const {
  Picture common = Blank();
  const Pixel by = Shift(anchor_, other);
  for (const Pixel pixel : pixels_) {
    if (other.Has({pixel.x + by.x, pixel.y + by.y})) common.pixels_.push_back(pixel);
  }
  common.Index();
  return common;
}

bool Picture::Overlaps(Vec2 at, const Picture& other, bool isEdgeEnough) const {
  const Pixel by = Shift(at, other);
  if (!BoxesWithin(by, other, 0)) return false;
  for (const Pixel pixel : isEdgeEnough ? edge_ : pixels_) {
    if (other.Has({pixel.x + by.x, pixel.y + by.y})) return true;
  }
  return false;
}

bool Picture::Touches(Vec2 at, const Picture& other, int pixels) const {
  const Pixel by = Shift(at, other);
  if (!BoxesWithin(by, other, pixels)) return false;
  // What covers the other anywhere comes within reach of it at its own edge first.
  for (const Pixel pixel : edge_) {
    for (int dy = -pixels; dy <= pixels; ++dy) {
      for (int dx = -pixels; dx <= pixels; ++dx) {
        if (other.Has({pixel.x + by.x + dx, pixel.y + by.y + dy})) return true;
      }
    }
  }
  return Overlaps(at, other);
}

bool Picture::BoxesOverlap(Vec2 at, const Picture& other) const {
  return BoxesWithin(Shift(at, other), other, 1);
}

Pixel Picture::Shift(Vec2 at, const Picture& other) const {
  const Vec2 shift = (at - other.anchor_) * pixelsPerUnit_ - offCentre_ + other.offCentre_;
  return {Truncate(std::floor(shift.x + 0.5f)), Truncate(std::floor(shift.y + 0.5f))};
}

bool Picture::BoxesWithin(Pixel by, const Picture& other, int pixels) const {
  return !(min_.x + by.x > other.max_.x + pixels || max_.x + by.x < other.min_.x - pixels ||
           min_.y + by.y > other.max_.y + pixels || max_.y + by.y < other.min_.y - pixels);
}

void Picture::Index() {
  if (pixels_.empty()) return;
  min_ = max_ = pixels_.front();
  for (const Pixel pixel : pixels_) {
    min_ = {std::min(min_.x, pixel.x), std::min(min_.y, pixel.y)};
    max_ = {std::max(max_.x, pixel.x), std::max(max_.y, pixel.y)};
  }
  width_ = max_.x - min_.x + 1;
  grid_.assign(static_cast<std::size_t>(width_ * (max_.y - min_.y + 1)), false);
  for (const Pixel pixel : pixels_) grid_[Cell(pixel)] = true;
  // A picture that comes up to another from outside first covers it with its edge.
  for (const Pixel pixel : pixels_) {
    if (!IsInner(pixel)) edge_.push_back(pixel);
  }
}

bool Picture::IsInner(Pixel pixel) const {
  return Has({pixel.x - 1, pixel.y}) && Has({pixel.x + 1, pixel.y}) &&
         Has({pixel.x, pixel.y - 1}) && Has({pixel.x, pixel.y + 1});
}

std::size_t Picture::Cell(Pixel pixel) const {
  return static_cast<std::size_t>((pixel.y - min_.y) * width_ + pixel.x - min_.x);
}

bool Picture::Has(Pixel pixel) const {
  if (grid_.empty()) return false;
  const bool isInside =
      pixel.x >= min_.x && pixel.x <= max_.x && pixel.y >= min_.y && pixel.y <= max_.y;
  return isInside && grid_[Cell(pixel)];
}

Bitmap Captured(Vec2 anchor, const std::function<bool(const Drawable&)>& keep, Color background) {
  std::vector<Drawable*> hidden;
  for (Drawable* drawable : Scenes::Root().FindAll<Drawable>()) {
    if (drawable->IsEnabled() && !keep(*drawable)) {
      drawable->SetEnabled(false);
      hidden.push_back(drawable);
    }
  }
  Camera& camera = *Camera::Main();
  const Vec2 lookedFrom = camera.Object().Position();
  const Color wasBehind = camera.background;
  camera.Object().SetPosition(anchor);
  camera.background = background;
  const Bitmap picture = Screen::Capture();
  camera.background = wasBehind;
  camera.Object().SetPosition(lookedFrom);
  for (Drawable* drawable : hidden) drawable->SetEnabled(true);
  return picture;
}

bool IsUnder(const SceneObject& object, const SceneObject& top) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (above == &top) return true;
  }
  return false;
}

Keep Only(const Drawable& drawable) {
  return [&drawable](const Drawable& drawn) { return &drawn == &drawable; };
}

Keep Under(const SceneObject& top) {
  return [&top](const Drawable& drawable) { return IsUnder(drawable.Object(), top); };
}

}  // namespace game
