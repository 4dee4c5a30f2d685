/*
 * Queues what is reported between frames and turns it into one steady picture per frame. Reports
 * go into `reports`, while `held` follows the fingers as they will be once that queue has run
 * empty. `BeginFrame` moves what it can into `touches`, which the getters then show until the next
 * frame, and puts the rest back in its old order.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/base/service.h"

namespace engine {
namespace {

struct InputState {
  std::vector<Touch> touches;
  WheelTurn wheel;
  std::string text;

  /// What has been reported and not yet delivered, oldest first.
  std::vector<Touch> reports;
  WheelTurn nextWheel;
  std::string nextText;
  /// The fingers that are down once every report is delivered.
  std::vector<Touch> held;
};

InputState& State() { return Service<InputState>(); }

Touch* FindFinger(std::vector<Touch>& touches, int finger) {
  const auto found = std::ranges::find(touches, finger, &Touch::id);
  return found == touches.end() ? nullptr : &*found;
}

// Does nothing for a finger that is not down, so a second release reports nothing. The touch ends
// where the finger was last held.
void Lift(int finger, TouchPhase phase) {
  const Touch* held = FindFinger(State().held, finger);
  if (!held) return;
  State().reports.push_back({finger, phase, held->position});
  std::erase_if(State().held, [finger](const Touch& touch) { return touch.id == finger; });
}

/// False when the finger has had its phase for this frame. Moves add up to one.
bool Deliver(const Touch& report, std::vector<Touch>& touches) {
  Touch* touch = FindFinger(touches, report.id);
  if (!touch) {
    touches.push_back(report);
    return true;
  }
  const bool movesOn = touch->phase == TouchPhase::Moved && report.phase == TouchPhase::Moved;
  // Only a finger that has been still in this frame, or one that is gathering moves, can take a
  // report. A move right after a press therefore waits for the next frame.
  if (touch->phase != TouchPhase::Stationary && !movesOn) return false;
  *touch = report;
  return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }

WheelTurn Input::Wheel() { return State().wheel; }

const std::string& Input::TypedText() { return State().text; }

void Input::Press(Vec2 position, int finger) {
  // A finger pressed again without a release has its first touch cancelled, which keeps `held` at
  // one entry per finger.
  Lift(finger, TouchPhase::Cancelled);
  const Touch touch{finger, TouchPhase::Began, position};
  State().held.push_back(touch);
  State().reports.push_back(touch);
}

void Input::Move(Vec2 position, int finger) {
  Touch* held = FindFinger(State().held, finger);
  if (!held || held->position == position) return;
  held->position = position;
  State().reports.push_back({finger, TouchPhase::Moved, position});
}

void Input::Release(int finger) { Lift(finger, TouchPhase::Ended); }

void Input::CancelTouches() {
  while (!State().held.empty()) Lift(State().held.front().id, TouchPhase::Cancelled);
}

void Input::TurnWheel(WheelTurn turn) {
  // Turns of 1 and 2 notches within a frame add up to 3, at the position of the later one.
  State().nextWheel = {turn.position, State().nextWheel.notches + turn.notches};
}

void Input::Type(std::string_view text) { State().nextText += text; }

void Input::BeginFrame() {
  InputState& state = State();
  state.wheel = std::exchange(state.nextWheel, {});
  state.text = std::exchange(state.nextText, {});
  // Touches that ended have been seen for a whole frame. They go before the rest become
  // stationary, which would hide that they are over.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
  for (const Touch& report : std::exchange(state.reports, {})) {
    // `state.reports` was emptied for this loop, so it holds just what has been put back. Once one
    // report of a finger waits, its later ones must wait too, or they would overtake it: a press,
    // a move and a release that come together are seen in three frames.
    const bool mustWait = FindFinger(state.reports, report.id) != nullptr;
    if (mustWait || !Deliver(report, state.touches)) state.reports.push_back(report);
  }
}

}  // namespace engine
