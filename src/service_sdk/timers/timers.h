#pragma once

#include <string>

#include "service_sdk/timers/qel_duration.h"

namespace service_sdk {

class QelLevelDuration : public SharedDuration<QelLevelDuration> {
 public:
  QelLevelDuration() : SharedDuration("qel_level_duration", QelDurationMode::SingleKey) {}

  static void StartLevel(const std::string& level) { GetInstance().Start(level); }
  static int EndLevel(const std::string& level) { return GetInstance().End(level); }
  static int GetLevelDuration(const std::string& level) { return GetInstance().GetDuration(level); }
  static void RemoveLevel(const std::string& level) { GetInstance().RemoveKey(level); }
};

class QelLevelMiniGameDuration : public SharedDuration<QelLevelMiniGameDuration> {
 public:
  QelLevelMiniGameDuration()
      : SharedDuration("qel_level_mini_game_duration", QelDurationMode::SingleKey) {}

  static std::string GetKey(const std::string& gameName, const std::string& level) {
    return gameName + "_" + level;
  }
  static void StartLevel(const std::string& gameName, const std::string& level) {
    GetInstance().Start(GetKey(gameName, level));
  }
  static int EndLevel(const std::string& gameName, const std::string& level) {
    return GetInstance().End(GetKey(gameName, level));
  }
};

class QelTaskQuestDuration : public SharedDuration<QelTaskQuestDuration> {
 public:
  QelTaskQuestDuration() : SharedDuration("qel_task_duration") {}

  static void StartTask(const std::string& taskname) { GetInstance().Start(taskname); }
  static int EndTask(const std::string& taskname) { return GetInstance().End(taskname); }
  static int GetTaskDuration(const std::string& taskname) {
    return GetInstance().GetDuration(taskname);
  }
  static void RemoveTask(const std::string& taskname) { GetInstance().RemoveKey(taskname); }
};

class QelSessionTime : public SharedDuration<QelSessionTime> {
 public:
  static constexpr const char* key = "session_time";
  static constexpr const char* kPreference = "QelSessionTime";
  static constexpr const char* kFirstSessionPreference = "is_first_session_time";

  QelSessionTime() : SharedDuration(kPreference, QelDurationMode::SingleKey) {}

  using QelDuration::GetDuration;
  using QelDuration::Start;
  static void Start() { GetInstance().Start(key); }
  static void Restart();
  static int GetDuration() { return GetInstance().GetDuration(key); }
  /// True only the first time that it is asked on this installation.
  static bool IsFirstSessionTime();
};

/// For any keys of the application.
class DurationWatcher : public SharedDuration<DurationWatcher> {
 public:
  DurationWatcher() : SharedDuration("DurationWatcher") {}

  static void StartWatch(const std::string& key) { GetInstance().Start(key); }
  static int StopWatch(const std::string& key) { return GetInstance().End(key); }
};

/// For one key of the application at a time, within a run.
class SingleDurationWatcher : public SharedDuration<SingleDurationWatcher> {
 public:
  SingleDurationWatcher()
      : SharedDuration("SingleDurationWatcher", QelDurationMode::SingleKey, /*hasSave=*/false) {}

  static bool ExistKey(const std::string& key) { return GetInstance().Exist(key); }
  static void StartWatch(const std::string& key) { GetInstance().Start(key); }
  static int StopWatch(const std::string& key) { return GetInstance().End(key); }
  static int GetCurrentDuration(const std::string& key) { return GetInstance().GetDuration(key); }
  static int GetLast() { return GetInstance().GetLastDuration(); }
};

/// The client times the active scene with it.
class SceneDurationWatcher : public SharedDuration<SceneDurationWatcher> {
 public:
  SceneDurationWatcher()
      : SharedDuration("SceneDurationWatcher", QelDurationMode::SingleKey, /*hasSave=*/false) {}
};

}  // namespace service_sdk
