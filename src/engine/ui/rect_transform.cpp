/*
 * Computes an object's rectangle from its parent's and a Placement, and passes changes down the
 * tree. Place, SetSize and a change of parent all end in Refresh, which sets the anchor, stores
 * the rectangle, refreshes the children and then tells the object's widgets. The local position
 * stays with the object, so moving it needs no refresh.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/widget.h"

namespace engine {
namespace {

/// As wide as the parent, less the margins, at its top (1) or bottom (0) edge.
Placement AlongEdge(float edge, float height, const Margins& margins) {
  // Margins of 30 left and 10 right shift the centre by 10 and take 40 off the width. Lerp picks
  // the vertical margin: bottom at edge 0, minus top at edge 1.
  return {
      .anchorMin = {0, edge},
      .anchorMax = {1, edge},
      .pivot = {0.5f, edge},
      .position = {(margins.left - margins.right) / 2, Lerp(margins.bottom, -margins.top, edge)},
      .size = {-margins.Total().x, height}};
}

}  // namespace

Placement Placement::At(Vec2 point, Vec2 offset, Vec2 size) {
  return {point, point, anchor::kCentre, offset, size};
}

Placement Placement::Centred(Vec2 size, Vec2 offset) { return At(anchor::kCentre, offset, size); }

Placement Placement::Docked(Vec2 point, Vec2 offset, Vec2 size) {
  return {point, point, point, offset, size};
}

Placement Placement::Stretched(Margins margins) {
  // Insetting an empty rectangle yields the shift of the centre: a left margin of 20 alone moves
  // it 10 to the right, and the width shrinks by 20.
  return {anchor::kBottomLeft, anchor::kTopRight, anchor::kCentre, margins.Inside({}).Centre(),
          -margins.Total()};
}

Placement Placement::AlongTop(float height, Margins margins) {
  return AlongEdge(1, height, margins);
}

Placement Placement::AlongBottom(float height, Margins margins) {
  return AlongEdge(0, height, margins);
}

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* existing = object.Find<RectTransform>()) return *existing;
  auto& frame = object.Add<RectTransform>();
  Placement filling = Placement::Stretched();
  // Place overwrites the local position, so the present one is carried over and the object stays
  // where it was.
  filling.position = object.LocalPosition();
  frame.Place(filling);
  return frame;
}

void RectTransform::Place(const Placement& placement) {
  placement_ = placement;
  Object().SetLocalPosition(placement.position);
  Refresh();
}

void RectTransform::SetSize(Vec2 size) {
  // Undoes the sum in Refresh. Stretched across a parent of 400, a wanted 300 is stored as -100,
  // so the width becomes 400 if the parent grows to 500.
  placement_.size = size - ParentRect().Size() * (placement_.anchorMax - placement_.anchorMin);
  Refresh();
}

Rect RectTransform::ParentRect() const {
  const auto* parent = Object().Parent()->Find<RectTransform>();
  return parent ? parent->LocalRect() : Rect();
}

void RectTransform::Refresh() {
  const Rect parent = ParentRect();
  const Vec2 low = parent.min + parent.Size() * placement_.anchorMin;
  const Vec2 span = parent.Size() * (placement_.anchorMax - placement_.anchorMin);
  // Set before the early return: a child of fixed size at the parent's right edge must move with
  // it although its own rectangle stays the same.
  Object().SetAnchor(low + span * placement_.pivot);

  const Vec2 size = span + placement_.size;
  const Rect rect{-size * placement_.pivot, size * (1.f - placement_.pivot)};
  // The children depend on this rectangle alone, so an unchanged one ends the recursion.
  if (rect.min == rect_.min && rect.max == rect_.max) return;
  rect_ = rect;
  size_ = size;
  for (const auto& child : Object().Children()) {
    if (auto* frame = child->Find<RectTransform>()) frame->Refresh();
  }
  // Widgets come after the children, so OnResized finds the children's rectangles up to date.
  for (const auto& component : Object().Components()) {
    if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->OnResized();
  }
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.Add<RectTransform>().Place(placement);
  return object;
}

}  // namespace engine
