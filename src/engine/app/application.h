#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/time.h"

namespace engine {

enum class Display {
  /// Nothing is drawn; scenes, layout and touches work all the same.
  None,
  /// Frames can be drawn and captured without a screen.
  Offscreen,
  Window,
};

struct ApplicationOptions {
  std::string title;
  std::string dataFolder;
  Display display = Display::None;
  int screenWidth = 540;
  int screenHeight = 960;
  bool hasSound = false;
  /// Without one, every run differs.
  std::optional<std::uint64_t> seed;
  /// Without one, the wall clock is the machine's.
  std::optional<DateTime> now;
};

/// The main loop and the lifetime of everything in it. One exists at a time; when it is gone,
/// another may be started in the same process.
class Application {
 public:
  /// Throws, with a message for the user, when the display or the data folder cannot be had.
  explicit Application(ApplicationOptions options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Destroys every object without pausing or quitting first, as when the process is killed.
  ~Application();

  static Application& Current();
  const ApplicationOptions& Options() const { return options_; }

  /// Plays and draws frames on the machine's clock until asked to quit, then quits.
  void Run();
  /// Plays one frame that lasts `realSeconds`, without drawing it.
  void Step(double realSeconds);

  /// No frames are played while paused. Pausing waits for the files that are being written.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return isPaused_; }
  /// Makes `Run` return after this frame.
  void RequestQuit() { isQuitRequested_ = true; }
  /// Pauses, as a phone would first, and then calls the quit hooks and waits for what they write.
  void Quit();

  int targetFrameRate = 60;
  bool keepsScreenAwake = false;

 private:
  void Start();
  void End();

  ApplicationOptions options_;
  bool isPaused_ = false;
  bool isQuitRequested_ = false;
};

}  // namespace engine
