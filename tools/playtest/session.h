#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/config/settings.h"
#include "engine/app/application.h"

namespace playtest {

using namespace game;

/// The game does not allow, or does not show, what the player was about to do.
class Stuck : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The player is kept from a reward that is his, such as a chest that cannot be reached.
class Loss : public Stuck {
  using Stuck::Stuck;
};

/// The time given to the player has run out; see `Session::giveUpAt`.
class OutOfTime : public Stuck {
  using Stuck::Stuck;
};

/// Breaks off whatever the player is doing; see `Session::interruptAt`.
struct Interruption {};

/// The real game on a simulated clock, across any number of restarts.
class Session {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kPatience = 60;
  /// Seconds of the machine's time; longer than any request's own time-out.
  static constexpr double kRequestPatience = 120;

  /// `options.now` must be set.
  Session(ApplicationOptions options, Settings settings)
      : options(std::move(options)), settings(std::move(settings)) {}

  /// For the next start.
  ApplicationOptions options;
  Settings settings;
  /// Keeps simulated time from outrunning the backend. Without it no frame waits for a reply, as
  /// in real play.
  bool waitsForRequests = true;
  /// The first frame after this many played seconds throws an `Interruption`, once.
  std::optional<double> interruptAt;
  /// Every frame after this many played seconds throws `OutOfTime`, until this is reset, so that
  /// whatever the player is doing ends.
  std::optional<double> giveUpAt;
  /// Raised in each new application, before the game's first scene is loaded.
  Event<> onStarting;
  /// Raised after every frame.
  Event<> onFrame;

  /// Starts the game and waits until the world can be played.
  void Start();
  bool IsRunning() const { return application_.has_value(); }
  /// Closes the game as a player would.
  void Quit();
  /// Ends the game without warning.
  void Kill();
  /// Quits, lets `gap` pass and starts again.
  void Restart(TimeSpan gap = 0);
  /// Puts the game in the background for `gap`.
  void Pause(TimeSpan gap);

  void Step(int frames = 1);
  void Wait(double seconds);
  /// False when `condition` has not come true within `seconds`.
  [[nodiscard]] bool TryWaitUntil(const std::function<bool()>& condition, double seconds);
  /// Throws `Stuck`, naming `what` it waited for, instead.
  void WaitUntil(const std::function<bool()>& condition, std::string_view what,
                 double seconds = kPatience);
  /// A level is loaded and the loading screen has gone.
  static bool IsLevelReady();

  /// Over all runs.
  std::int64_t Frames() const { return frames_; }
  double PlayedSeconds() const { return static_cast<double>(frames_) * kFrame; }
  /// How long the machine took over the last frame.
  double LastStepMs() const { return lastStepMs_; }

 private:
  std::optional<Application> application_;
  std::int64_t frames_ = 0;
  double lastStepMs_ = 0;
};

}  // namespace playtest
