/*
 * Routes touches and wheel turns to the scene objects beneath them. Dispatch passes each touch to
 * Gestures, which on touch-down asks Pointer::ObjectAt for the topmost blocker and walks up from
 * it to the nearest press and drag handlers. The gesture keeps both objects until the finger
 * lifts, so later moves reach them wherever the finger goes. Hooks are sent by object, and the
 * enabled handlers are looked up anew each time.
 */
#include "engine/ui/pointer.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

/// How far a finger goes, as a share of the screen's height, before its press becomes a drag.
constexpr float kDragThreshold = 0.012f;

/// The object's enabled components that are a `T`.
template <class T>
std::vector<T*> LiveOn(const SceneObject& object) {
  // The cast goes across to handler types that are a second base and unrelated to the component's
  // own.
  std::vector<T*> found;
  for (const auto& component : object.Components()) {
    auto* match = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
    if (match) found.push_back(match);
  }
  return found;
}

/// An object that has been scaled to nothing covers nothing.
bool Covers(const SceneObject& object, const Rect& rect, Vec2 point) {
  const Affine& world = object.World();
  // A transform with a zero axis has no inverse, so this has to come before the point is
  // converted.
  if (SqrLength(world.xAxis) == 0 || SqrLength(world.yAxis) == 0) return false;
  return rect.Contains(world.Inverse().Apply(point));
}

/// The topmost widget that blocks touches at `point`, on or below `object`.
Widget* FindBlocker(const SceneObject& object, Vec2 point) {
  // A group that lets touches through takes its whole branch out, children included.
  const auto* group = object.Find<CanvasGroup>();
  if (!object.IsActive() || (group && !group->blocksRaycasts)) return nullptr;
  const std::vector<Widget*> widgets = LiveOn<Widget>(object);
  // A clip that misses the point rules out this object's own widgets as well as its children.
  const bool isClipped = std::ranges::any_of(widgets, [&](const Widget* widget) {
    const std::optional<Rect> clip = widget->ChildClip();
    return clip && !Covers(object, *clip, point);
  });
  if (isClipped) return nullptr;

  const auto& children = object.Children();
  // Later children are asked first, and children before the object's own widgets, so the first hit
  // is the topmost.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // ObjectAt goes through the canvases itself, converting the point for each one.
    if ((*child)->Find<Canvas>()) continue;
    if (Widget* blocker = FindBlocker(**child, point)) return blocker;
  }
  for (Widget* widget : widgets) {
    if (widget->BlocksTouches() && Covers(object, widget->Frame().LocalRect(), point))
      return widget;
  }
  return nullptr;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && LiveOn<Handler>(*object).empty()) object = object->Parent();
  // Null when the walk passes the root, or when it was given null to begin with.
  return object;
}

template <class Handler, class... Parameters, class... Args>
void Send(const Ref<SceneObject>& object, void (Handler::*hook)(Parameters...), Args... args) {
  if (!object) return;
  for (Handler* handler : LiveOn<Handler>(*object)) {
    Guard("pointer handler", [&] { (handler->*hook)(args...); });
  }
}

/// What one finger has hold of, from touching down until it lifts.
struct Gesture {
  int finger = 0;
  Vec2 start{0, 0};
  Ref<SceneObject> pressed;
  Ref<SceneObject> grabbed;
};

class Gestures {
 public:
  // Moves of a finger without a recorded gesture are ignored. A touch that is over without having
  // Ended is a cancelled one: it still sends the release hooks but can't click.
  void Follow(const Touch& touch) {
    const PointerEvent event{touch.id, touch.position};
    if (touch.phase == TouchPhase::Began) return Begin(event);
    const auto gesture = std::ranges::find(gestures_, touch.id, &Gesture::finger);
    if (gesture == gestures_.end()) return;
    if (touch.phase == TouchPhase::Moved) Move(*gesture, event);
    if (!touch.IsOver()) return;
    End(*gesture, event, touch.phase == TouchPhase::Ended);
    gestures_.erase(gesture);
  }

 private:
  /// What another finger holds is not to be had.
  SceneObject* IfFree(SceneObject* object, Ref<SceneObject> Gesture::* role) const {
    // A null object may match a gesture that holds nothing, which does no harm as the result is
    // null either way.
    const auto holds = [&](const Gesture& gesture) { return gesture.*role == object; };
    return std::ranges::any_of(gestures_, holds) ? nullptr : object;
  }

  void Begin(const PointerEvent& event) {
    SceneObject* touched = Pointer::ObjectAt(event.position);
    Gesture gesture{event.finger, event.position};
    // When another finger holds the nearest handler's object, this finger gets none; the search
    // doesn't go on to a parent.
    gesture.pressed = IfFree(NearestWith<PointerHandler>(touched), &Gesture::pressed);
    // CanvasGroup::Allows is asked for the grab alone; the press is handed on regardless.
    if (touched && CanvasGroup::Allows(*touched)) {
      gesture.grabbed = IfFree(NearestWith<DragHandler>(touched), &Gesture::grabbed);
    }
    gestures_.push_back(gesture);
    Send(gesture.pressed, &PointerHandler::OnPointerDown, event);
    Send(gesture.grabbed, &DragHandler::OnGrab, event);
  }

  static void Move(Gesture& gesture, const PointerEvent& event) {
    if (!gesture.grabbed) return;
    // Waits for the threshold only while a different object is pressed, such as a button inside a
    // scrolling list. On a screen 1080 pixels high that is about 13 pixels. Passing it clears the
    // press, so later moves go straight to the drag. Where one object has both roles, it is
    // dragged at once and can still be clicked.
    if (gesture.pressed && gesture.pressed != gesture.grabbed) {
      if (Distance(gesture.start, event.position) < kDragThreshold * Screen::Size().y) return;
      Send(std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, event);
    }
    Send(gesture.grabbed, &DragHandler::OnDrag, event);
  }

  static void End(const Gesture& gesture, const PointerEvent& event, bool mayClick) {
    // Decided before OnPointerUp, whose handlers may move or hide what lies under the finger.
    const bool isClick =
        mayClick && gesture.pressed && gesture.pressed == Pointer::PressTargetAt(event.position);
    Send(gesture.pressed, &PointerHandler::OnPointerUp, event);
    if (isClick) Send(gesture.pressed, &PointerHandler::OnPointerClick, event);
    Send(gesture.grabbed, &DragHandler::OnLetGo);
  }

  std::vector<Gesture> gestures_;
};

}  // namespace

Vec2 PointerEvent::In(const SceneObject& object) const {
  const auto* canvas = object.FindInParents<Canvas>();
  // Without a canvas above it, the object's world space is taken for screen space.
  const Affine toScreen = canvas ? canvas->ToScreen() * object.World() : object.World();
  return toScreen.Inverse().Apply(position);
}

SceneObject* Pointer::ObjectAt(Vec2 position) {
  SceneObject* yielding = nullptr;
  for (const Canvas* canvas : Canvas::FrontToBack()) {
    // A yielding widget gives way to canvases in the world but not to other screen canvases
    // further back. If nothing in the world blocks the point, the yielding object is the answer
    // after all.
    if (yielding && canvas->IsOnScreen()) continue;
    const Vec2 point = canvas->ToScreen().Inverse().Apply(position);
    const Widget* blocker = FindBlocker(canvas->Object(), point);
    if (!blocker) continue;
    if (!blocker->YieldsToWorld()) return &blocker->Object();
    yielding = &blocker->Object();
  }
  return yielding;
}

SceneObject* Pointer::PressTargetAt(Vec2 position) {
  SceneObject* target = NearestWith<PointerHandler>(ObjectAt(position));
  return target && !target->IsDoomed() ? target : nullptr;
}

void Pointer::Dispatch() {
  for (const Touch& touch : Input::Touches()) Service<Gestures>().Follow(touch);
  if (const WheelTurn turn = Input::Wheel(); turn.notches != 0) {
    // The wheel needs no gesture: it goes to whatever lies under it at that moment, held or not.
    Send(NearestWith<DragHandler>(ObjectAt(turn.position)), &DragHandler::OnWheel, turn.notches);
  }
}

}  // namespace engine
