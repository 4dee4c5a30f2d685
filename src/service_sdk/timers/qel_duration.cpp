#include "service_sdk/timers/qel_duration.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/json/record.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"

namespace service_sdk {
namespace {

float Now() { return static_cast<float>(engine::Time::Elapsed(engine::Clock::Real)); }

/// Stored seconds always have a decimal point.
std::string SecondsJson(float seconds) {
  const std::string json = engine::ToJson(seconds);
  return json.find_first_of(".e") == json.npos ? json + ".0" : json;
}

}  // namespace

void QelDuration::LoadDataFromCache() {
  const std::string stored = hasSave ? engine::Preferences::GetString(keyData) : "";
  if (stored.empty()) return;
  try {
    const engine::JsonNode node = engine::JsonNode::Parse(stored);
    std::map<std::string, float> loaded;
    engine::ReadJson(node, loaded);
    keys = node.Keys();
    duration = std::move(loaded);
    InitStartTime();
  } catch (const engine::JsonError& error) {
    engine::LogError("QelDuration From Cache: {}", error.what());
  }
}

void QelDuration::InitStartTime() {
  for (const std::string& key : keys) InitStartTime(key);
}

void QelDuration::InitStartTime(const std::string& key) { dictStartTime[key] = Now(); }

bool QelDuration::Exist(const std::string& key) const {
  return std::ranges::find(keys, key) != keys.end();
}

void QelDuration::ClearAll() {
  duration.clear();
  keys.clear();
  dictStartTime.clear();
}

void QelDuration::Start(const std::string& key) {
  if (mode == QelDurationMode::SingleKey) {
    lastKey = key;
    ClearAll();
  }
  if (!Exist(key)) keys.push_back(key);
  Set(key, 0);
}

int QelDuration::End(const std::string& key) {
  const int seconds = GetDuration(key);
  RemoveKey(key);
  return seconds;
}

int QelDuration::GetDuration(const std::string& key) {
  const auto stored = duration.find(key);
  if (stored == duration.end()) return 0;
  const auto stamp = dictStartTime.find(key);
  const float elapsed = stamp == dictStartTime.end() ? 0 : Now() - stamp->second;
  return engine::Truncate(std::nearbyint(elapsed + stored->second));
}

int QelDuration::GetLastDuration() { return lastKey ? End(*lastKey) : 0; }

void QelDuration::RemoveKey(const std::string& key) {
  std::erase(keys, key);
  duration.erase(key);
  dictStartTime.erase(key);
}

void QelDuration::Set(const std::string& key, float seconds) {
  duration[key] = seconds;
  InitStartTime(key);
}

void QelDuration::SaveData() {
  if (!hasSave) return;
  engine::JsonWriter writer;
  writer.BeginObject();
  for (const auto& [key, seconds] : duration) {
    writer.Key(key);
    writer.Raw(SecondsJson(seconds));
  }
  writer.EndObject();
  engine::Preferences::SetString(keyData, writer.Take());
}

void QelDuration::SaveAllData() {
  for (const std::string& key : keys) Set(key, static_cast<float>(GetDuration(key)));
  dictStartTime.clear();
  SaveData();
}

void QelDuration::OnAppPause(bool paused) { paused ? SaveAllData() : InitStartTime(); }

}  // namespace service_sdk
