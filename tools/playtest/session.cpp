/*
 * Runs the game on a simulated clock that goes on across restarts. All frames pass through `Step`,
 * which also raises `onFrame` and enforces the two time limits. `options.now` carries the clock
 * from an ended application to the next.
 */
#include "playtest/session.h"

#include <chrono>

#include "core/flow/game_manager.h"
#include "core/flow/scene_controller.h"
#include "engine/net/http.h"
#include "scenes/game_scenes.h"

namespace playtest {

void Session::Start() {
  application_.emplace(options);
  // The next run rolls other dice, as it would for a player.
  if (options.seed) ++*options.seed;
  onStarting();
  StartGame(settings);
  WaitUntil(IsLevelReady, "the world");
}

void Session::Quit() {
  if (application_) application_->Quit();
  Kill();
}

void Session::Kill() {
  // The clock is read before the application is destroyed, so that the next run goes on from this
  // moment.
  if (application_) options.now = Time::Now();
  application_.reset();
}

void Session::Restart(TimeSpan gap) {
  Quit();
  options.now = *options.now + gap;
  Start();
}

void Session::Pause(TimeSpan gap) {
  application_->SetPaused(true);
  // Moves the clock without a frame, so `PlayedSeconds` stays the same. The game must be running.
  Time::SetNow(Time::Now() + gap);
  application_->SetPaused(false);
}

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (waitsForRequests && !Http::WaitForRequests(kRequestPatience)) {
      throw Stuck("a request to the backend never ended");
    }
    const auto start = std::chrono::steady_clock::now();
    application_->Step(kFrame);
    lastStepMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++frames_;
    onFrame();
    if (interruptAt && PlayedSeconds() >= *interruptAt) {
      // Cleared before the throw; otherwise the next frame would interrupt again.
      interruptAt.reset();
      throw Interruption();
    }
    if (giveUpAt && PlayedSeconds() > *giveUpAt) throw OutOfTime("out of time");
  }
}

// Rounds to whole frames, so that 0.1 s is 6 frames even if the division falls just short.
void Session::Wait(double seconds) { Step(Truncate(std::round(seconds / kFrame))); }

bool Session::TryWaitUntil(const std::function<bool()>& condition, double seconds) {
  for (const double deadline = PlayedSeconds() + seconds; !condition(); Step()) {
    // Tested after the condition, so success on the last frame counts, and 0 seconds means one
    // check without a frame.
    if (PlayedSeconds() >= deadline) return false;
  }
  return true;
}

void Session::WaitUntil(const std::function<bool()>& condition, std::string_view what,
                        double seconds) {
  if (!TryWaitUntil(condition, seconds)) {
    throw Stuck(fmt::format("waited {} s in vain for {}", seconds, what));
  }
}

bool Session::IsLevelReady() {
  return GameManager::FindInstance() && SceneController::Instance().CanLoadScene() &&
         !Scenes::Find(kLoadingScene);
}

}  // namespace playtest
