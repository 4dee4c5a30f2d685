#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Gives each test an empty folder and a log of its own. A test fails on any counted failure that
/// it has not taken with `TakeFailureCount`.
class SandboxTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::string& Folder() const { return folder_; }
  bool WasLogged(std::string_view text) const;
  /// The error lines written so far, one a line.
  const std::string& Errors() const { return errors_; }
  /// Runs `step` as on a disk that has room for no file larger than `bytes`.
  static void WithFileSizeLimit(std::size_t bytes, const std::function<void()>& step);

 private:
  std::string folder_;
  std::vector<std::string> log_;
  std::string errors_;
  LogSink previousSink_;
};

/// Runs each test in an application of its own, on a simulated clock.
class EngineTest : public SandboxTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  /// Starts the application with `options`, which a fixture's constructor may change.
  void SetUp() override;
  void TearDown() override;

  /// Ends the application as a kill would and starts another on the same data, `gap` later.
  void Restart(TimeSpan gap = 0);
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// False when `condition` has not come true within `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  SceneObject& Spawn(const Template& build) { return Scenes::Active().Instantiate("test", build); }
  /// A woken component on an object of its own.
  template <class T>
  T& Spawn() {
    return Spawn([](SceneObject& object) { object.Add<T>(); }).template Get<T>();
  }

  ApplicationOptions options{.seed = 1, .now = DateTime::Of(2026, 6, 1, 12)};
  std::optional<Application> app;
};

}  // namespace engine
