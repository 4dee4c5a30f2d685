#include "playtest/kept_clock.h"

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
  session.onStarting.AddListener(
      *this, [this] { SaveFile::Writing().AddListener(*this, [this] { Keep(Time::Now()); }); });
}

void KeptClock::Keep(DateTime now) {
  try {
    Files::Replace(path_, ToJson(now.seconds));
  } catch (const std::exception& error) {
    if (!std::exchange(hasFailed_, true)) {
      ReportFailure(fmt::format("the clock is not kept: {}", error.what()));
    }
  }
}

}  // namespace playtest
