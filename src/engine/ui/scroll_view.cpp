/*
 * Scrolls a content object along one axis by drag, wheel or glide. The offset is never stored but
 * read back from the content's position, and MoveTo keeps it between 0 and MaxOffset. While held,
 * LateUpdate turns the frame's drags into a speed; afterwards it lets that speed fade.
 */
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// The share of its speed that the content keeps after gliding for a second.
constexpr float kSpeedKept = 0.1f;
// In units per second; a slower glide stops at once, where the decay alone would never reach zero.
constexpr float kRestingSpeed = 10;
/// The seconds over which the finger's speed is averaged.
constexpr float kSpeedWindow = 0.06f;
constexpr float kUnitsPerNotch = 140;

/// The rectangle of `item` in the space of `ancestor`, as laid out: scales are left aside, so that
/// it holds while a window pops open.
Rect RectWithin(SceneObject& item, const SceneObject& ancestor) {
  const auto* frame = item.Find<RectTransform>();
  Rect rect = frame ? frame->LocalRect() : Rect();
  for (const SceneObject* step = &item; step && step != &ancestor; step = step->Parent()) {
    const Vec2 shift = step->Anchor() + step->LocalPosition();
    rect = {rect.min + shift, rect.max + shift};
  }
  return rect;
}

}  // namespace

ScrollView::ScrollView(SceneObject& content, Axis axis) : content_(content), axis_(axis) {
  content.Parent()->Add<Mask>();
}

float ScrollView::Offset() const { return -DistanceTo(*content_); }

float ScrollView::MaxOffset() const {
  return std::max(0.f, LengthOf(*content_) - LengthOf(Object()));
}

void ScrollView::SetOffset(float offset) {
  speed_ = 0;
  MoveTo(offset);
}

void ScrollView::ScrollTo(SceneObject& item) {
  const float toStart = DistanceTo(item);
  const float toEnd = toStart + LengthOf(item) - LengthOf(Object());
  // In a view of 300, an item 100 long that starts at 450 needs 250 to show its end. One in full
  // view gives 0, one before the start a negative step, and one longer than the view is shown from
  // its start.
  SetOffset(Offset() + std::min(toStart, std::max(toEnd, 0.f)));
}

void ScrollView::LateUpdate() {
  const float seconds = Time::Delta(Clock::Real);
  if (isHeld_) {
    // Taking the sum resets it, so a finger that rests pulls the average towards zero.
    const float dragged = std::exchange(draggedThisFrame_, 0);
    // A frame of 0.03 seconds counts for half. The check avoids a division by zero.
    if (seconds > 0) speed_ = Lerp(speed_, dragged / seconds, Clamp01(seconds / kSpeedWindow));
    return;
  }
  // The power makes the decay independent of the frame rate: 1000 becomes about 316 after half a
  // second.
  speed_ = std::abs(speed_) > kRestingSpeed ? speed_ * std::pow(kSpeedKept, seconds) : 0;
  // Runs even at rest, which brings the offset back into range when the content has shrunk.
  MoveTo(Offset() + speed_ * seconds);
}

void ScrollView::OnDisable() {
  isHeld_ = false;
  speed_ = 0;
}

void ScrollView::OnGrab(const PointerEvent& event) {
  isHeld_ = true;
  speed_ = 0;
  fingerPosition_ = event.In(Object());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Measured in the view's space, since the content moves with the finger.
  const Vec2 position = event.In(Object());
  const float dragged = Along(position - std::exchange(fingerPosition_, position));
  draggedThisFrame_ += dragged;
  MoveTo(Offset() + dragged);
}

void ScrollView::OnWheel(float notches) { SetOffset(Offset() - notches * kUnitsPerNotch); }

float ScrollView::Along(Vec2 movement) const {
  // Offsets grow as the content moves up or to the left.
  return axis_ == Axis::Vertical ? movement.y : -movement.x;
}

float ScrollView::LengthOf(SceneObject& item) const {
  return std::abs(Along(RectWithin(item, item).Size()));
}

float ScrollView::DistanceTo(SceneObject& item) const {
  const Rect view = Frame().LocalRect();
  const Rect rect = RectWithin(item, Object());
  return Along({view.min.x - rect.min.x, view.max.y - rect.max.y});
}

void ScrollView::MoveTo(float offset) {
  const float step = std::clamp(offset, 0.f, MaxOffset()) - Offset();
  if (step == 0) return;
  const Vec2 movement = axis_ == Axis::Vertical ? Vec2(0, step) : Vec2(-step, 0);
  content_->SetLocalPosition(content_->LocalPosition() + movement);
}

}  // namespace engine
