/*
 * Gives engine tests a folder and a log of their own, and an application that moves on frame by
 * frame when the test asks. The sandbox is set up before the application and taken down after it,
 * so what the application still writes or logs while closing lands in the test's own folder and
 * log.
 */
#include "support/engine_test.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/base/service.h"

namespace engine {

void SandboxTest::SetUp() {
  folder_ = std::filesystem::temp_directory_path() / "cloudacre-test-XXXXXX";
  // mkdtemp writes the unique name over the X's in `folder_` itself, so TearDown removes that same
  // folder.
  ASSERT_NE(mkdtemp(folder_.data()), nullptr);
  previousSink_ = SetLogSink([this](LogLevel level, std::string_view line) {
    log_.emplace_back(line);
    if (level == LogLevel::Error) errors_.append(line).append("\n");
  });
}

void SandboxTest::TearDown() {
  // What the test has used without an application, such as a writer with files in hand, ends here.
  detail::EndServices();
  SetLogSink(std::move(previousSink_));
  std::filesystem::remove_all(folder_);
  EXPECT_EQ(TakeFailureCount(), 0) << errors_;
}

void EngineTest::SetUp() {
  SandboxTest::SetUp();
  options.dataFolder = Folder();
  app.emplace(options);
}

void EngineTest::TearDown() {
  app.reset();
  SandboxTest::TearDown();
}

void EngineTest::Restart(TimeSpan gap) {
  if (options.now) options.now = Time::Now() + gap;
  app.reset();
  app.emplace(options);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app->Step(kFrame);
}

void EngineTest::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is checked before the first frame and again after the last: with 3 frames to go
  // it is asked up to four times.
  for (long left = std::lround(seconds / kFrame); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

bool SandboxTest::WasLogged(std::string_view text) const {
  return std::any_of(log_.begin(), log_.end(),
                     [text](const std::string& line) { return line.find(text) != line.npos; });
}

void SandboxTest::WithFileSizeLimit(std::size_t bytes, const std::function<void()>& step) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered. The hard one stays, because an unprivileged process could not
  // raise it again afterwards.
  const rlimit tight{bytes, before.rlim_max};
  // A write beyond the limit then fails as on a full disk, instead of ending the process.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  step();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
}

}  // namespace engine
