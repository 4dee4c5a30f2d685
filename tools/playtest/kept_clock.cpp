/*
 * Stores the simulated time as JSON beside the save, and reads it back for the next run. Follow
 * hooks each game that a session starts, so that a write of the save first calls Keep.
 */
#include "playtest/kept_clock.h"

#include <filesystem>

#include "core/save/save_file.h"
#include "engine/storage/files.h"

namespace playtest {

std::optional<DateTime> KeptClock::Read() const {
  const std::optional<std::string> text = Files::Read(path_);
  if (!text) return std::nullopt;
  DateTime kept;
  try {
    ReadJson(JsonNode::Parse(*text, path_), kept.seconds);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("the clock is damaged: {}", error.what()));
  }
  return kept;
}

void KeptClock::Follow(Session& session) {
  // The save of another folder, such as the copy that a bench plays on, does not need it.
  const auto keepBefore = [this](const std::string& save) {
    if (std::filesystem::path(save).parent_path() == std::filesystem::path(path_).parent_path()) {
      Keep(Time::Now());
    }
  };
  session.onStarting.AddListener(
      *this, [this, keepBefore] { SaveFile::Writing().AddListener(*this, keepBefore); });
}

void KeptClock::Keep(DateTime now) {
  try {
    Files::Replace(path_, ToJson(now.seconds));
  } catch (const std::exception& error) {
    // The exchange sets the flag and returns its old value, so only the first failure is reported,
    // while later saves still try to write.
    if (!std::exchange(hasFailed_, true)) {
      ReportFailure(fmt::format("the clock is not kept: {}", error.what()));
    }
  }
}

}  // namespace playtest
