/*
 * Waits out the delay, then runs the action once.
 */
#include "core/timing/task_controller.h"

namespace game {

Routine ComponentCore::DelayAction(std::function<void()> action, Wait delay) {
  co_await delay;
  action();
}

}  // namespace game
