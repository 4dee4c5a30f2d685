#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

/// Points of a rectangle, as shares of its size: for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

enum class Axis { Horizontal, Vertical };

struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const {
    return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
  }
};

/// Where a rectangle lies in its parent's, in interface units with y upwards.
struct Placement {
  Vec2 anchorMin = anchor::kCentre;
  Vec2 anchorMax = anchor::kCentre;
  Vec2 pivot = anchor::kCentre;
  /// From the anchor to the pivot; it becomes the object's local position.
  Vec2 position{0, 0};
  /// Added to the span between the anchors.
  Vec2 size{0, 0};

  /// With its centre `offset` away from a point of the parent.
  static Placement At(Vec2 point, Vec2 offset, Vec2 size);
  static Placement Centred(Vec2 size, Vec2 offset = {0, 0});
  /// With its own `point` (say, its top left corner) `offset` away from the same point of the
  /// parent.
  static Placement Docked(Vec2 point, Vec2 offset, Vec2 size);
  static Placement Stretched(Margins margins = {});
  /// As wide as the parent, less the margins, and `margins.top` below its top.
  static Placement AlongTop(float height, Margins margins = {});
  static Placement AlongBottom(float height, Margins margins = {});
};

/// Gives its object a rectangle that follows the parent's. Changes take effect at once. Move it by
/// moving the object. A parent without a rectangle counts as a point.
class RectTransform final : public Component {
 public:
  /// The object's rectangle; one that has none gets one that fills its parent.
  static RectTransform& Of(SceneObject& object);

  void Place(const Placement& placement);

  Vec2 Size() const { return size_; }
  /// The size that results, whatever the anchors.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }
  Vec2 Pivot() const { return placement_.pivot; }

  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return rect_; }
  /// In screen pixels under a screen canvas, else in world units.
  Rect WorldRect() const { return Object().World().Apply(LocalRect()); }

 private:
  void OnReparented() override { Refresh(); }
  Rect ParentRect() const;
  void Refresh();

  Placement placement_;
  Vec2 size_{0, 0};
  Rect rect_;
};

/// A new child of `parent` with a rectangle.
SceneObject& AddRect(SceneObject& parent, std::string name,
                     const Placement& placement = Placement::Stretched());

}  // namespace engine
