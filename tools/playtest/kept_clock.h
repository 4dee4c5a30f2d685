#pragma once

#include <optional>
#include <string>

#include "playtest/session.h"

namespace playtest {

/// The simulated wall clock of a data folder. A save holds times, so the clock that goes with it
/// must not start over: it is kept before each write of the save, so that a run that is killed
/// leaves it no earlier than the save.
class KeptClock : public Referable {
 public:
  static constexpr const char* kName = "playtest_clock";

  explicit KeptClock(const std::string& dataFolder) : path_(dataFolder + "/" + kName) {}

  /// None when nothing is kept yet. Throws, naming the file, when it is damaged.
  std::optional<DateTime> Read() const;
  /// Keeps the clock at every save of each game that `session` starts.
  void Follow(Session& session);
  /// A failure to write is counted once, with the file and the reason, such as a full disk.
  void Keep(DateTime now);

 private:
  std::string path_;
  bool hasFailed_ = false;
};

}  // namespace playtest
