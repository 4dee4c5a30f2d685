/*
 * Every public log method ends in `LogEvent`, which adds the common parameters and queues the
 * event with the `QelCoreBase` client. The typed methods only choose the event name and the
 * parameter names and turn enums into names or numbers. The forms without a duration first ask a
 * timer for it, then call the form that takes one. Counters are added up before they become
 * parameters, because an event keeps just one value for each name.
 */
#include "service_sdk/analytics/qel_analytics.h"

#include <algorithm>

#include "service_sdk/client/qel_core_base.h"
#include "service_sdk/timers/timers.h"
#include "service_sdk/utilities/ticks.h"

namespace service_sdk {
namespace {

/// A number that names no member goes out as that number.
template <engine::NamedEnum E>
std::string MemberName(E member) {
  // The name is empty, for example, for `AdType` 0, whose place in the table holds an empty text;
  // it goes out as "0".
  const std::string_view name = engine::NameOf(member);
  return name.empty() ? std::to_string(static_cast<int>(member)) : std::string(name);
}

// The status `start` starts the timer under `key` and reports 0. Any other status ends that timer
// and reports what `End` returns, so the key must be the same as at the start.
int MeasureLevel(QelDuration& timer, const std::string& key, LevelTrackingStatus status) {
  if (status != LevelTrackingStatus::start) return timer.End(key);
  timer.Start(key);
  return 0;
}

// Returns false for a blank name, after logging the error, so that the caller can simply leave.
bool CheckTaskName(const std::string& taskName) {
  if (IsBlank(taskName)) engine::LogError("taskName is null or empty!!");
  return !IsBlank(taskName);
}

// Keeps the order in which the names first appear: coin 2, gem 1, coin 3 becomes coin 5, gem 1.
// Without this step the event would carry only the last value, coin 3. The search is linear, which
// suits short lists.
std::vector<CounterItem> SumByName(const std::vector<CounterItem>& counters) {
  std::vector<CounterItem> sums;
  for (const CounterItem& counter : counters) {
    const auto sum = std::ranges::find(sums, counter.paramterName, &CounterItem::paramterName);
    if (sum == sums.end()) {
      sums.push_back(counter);
    } else {
      // A plain `+` on signed numbers would be undefined on overflow.
      sum->value = WrappingSum(sum->value, counter.value);
    }
  }
  return sums;
}

}  // namespace

// The client is looked up first, so without one even a blank event name passes without an error in
// the log.
void QelAnalytics::LogEvent(Text eventName, std::vector<Parameter> parameters) {
  QelCoreBase* client = QelCoreBase::GetInstance();
  if (!client) return;
  if (IsBlank(eventName)) return engine::LogError("eventName is null or empty!!");

  // These two come first, and the last value of a name counts when the event is written. A
  // caller's own parameter called `utcTime` or `sdkVersion` would therefore replace the value set
  // here.
  EventItem event(eventName, {{"utcTime", client->GetUTCTimeInTicks()},
                              {"sdkVersion", QelCoreBase::GetSDKVersion()}});
  event.parameters.reserve(event.parameters.size() + parameters.size());
  for (Parameter& parameter : parameters) {
    // One nameless parameter is left out and logged; the event still goes out with the others.
    // Only an empty name is caught here, not one made of spaces.
    if (parameter.name.empty()) {
      engine::LogError("Parameter name is null or empty!!");
    } else {
      event.AddParameter(std::move(parameter));
    }
  }
  client->AddLogRequestToQueue(std::move(event));
}

// The texts share one type, so the compiler can't notice two swapped arguments. Here `userType`
// comes before `subGroup`, although the event lists them the other way round.
void QelAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration,
                            Text group, Text userType, Text subGroup) {
  LogEvent("level_log", {{"currentLevel", currentLevel},
                         {"levelStatus", MemberName(levelStatus)},
                         {"duration", duration},
                         {"group", group},
                         {"subGroup", subGroup},
                         {"userType", userType}});
}

void QelAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group,
                            Text userType, Text subGroup) {
  // The timer is keyed by the level alone, so the closing status must name the same `currentLevel`
  // as the `start`.
  const int duration = MeasureLevel(QelLevelDuration::GetInstance(), currentLevel, levelStatus);
  LevelLog(currentLevel, levelStatus, duration, group, userType, subGroup);
}

void QelAnalytics::LevelLogForMiniGame(Text miniGameName, Text levelName,
                                       LevelTrackingStatus levelStatus, int duration, Text group,
                                       Text userType, Text subGroup, Text mainLevel) {
  LogEvent("level_log_for_mini_game", {{"gameName", miniGameName},
                                       {"mainLevel", mainLevel},
                                       {"levelName", levelName},
                                       {"levelStatus", MemberName(levelStatus)},
                                       {"duration", duration},
                                       {"group", group},
                                       {"subGroup", subGroup},
                                       {"userType", userType}});
}

void QelAnalytics::LevelLogForMiniGame(Text miniGameName, Text levelName,
                                       LevelTrackingStatus levelStatus, Text group, Text userType,
                                       Text subGroup, Text mainLevel) {
  // The key is made from both names, and the timers are not those of the main levels. A level of a
  // mini game is thus measured apart from a main level of the same name.
  const std::string key = QelLevelMiniGameDuration::GetKey(miniGameName, levelName);
  const int duration = MeasureLevel(QelLevelMiniGameDuration::GetInstance(), key, levelStatus);
  LevelLogForMiniGame(miniGameName, levelName, levelStatus, duration, group, userType, subGroup,
                      mainLevel);
}

void QelAnalytics::TaskQuestLog(Text targetLevel, Text taskName, int taskPriority,
                                TaskQuestStatus status, int duration, Text group, Text userType,
                                Text subGroup) {
  // Callers can reach this form directly, so it checks the name itself, even though the measuring
  // form below has already done so.
  if (!CheckTaskName(taskName)) return;
  LogEvent("task_quest_log", {{"targetLevel", targetLevel},
                              {"taskName", taskName},
                              {"taskPriority", taskPriority},
                              {"status", MemberName(status)},
                              {"duration", duration},
                              {"group", group},
                              {"subGroup", subGroup},
                              {"userType", userType}});
}

void QelAnalytics::TaskQuestLog(Text targetLevel, Text taskName, int taskPriority,
                                TaskQuestStatus status, Text group, Text userType, Text subGroup) {
  // Checked before the timers are touched, so that a blank name never starts or removes a task.
  if (!CheckTaskName(taskName)) return;
  if (status == TaskQuestStatus::start) QelTaskQuestDuration::StartTask(taskName);
  // The order matters: the task is started before its duration is read, and removed only after
  // that, so `done` still reports its time. `candone` just reads, and the task stays for the later
  // `done`.
  const int duration = QelTaskQuestDuration::GetTaskDuration(taskName);
  if (status == TaskQuestStatus::done) QelTaskQuestDuration::RemoveTask(taskName);
  TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
}

// The other two forms end here once their enums have become names. The revenue is a `double` and
// becomes a text in the constructor of `Parameter`.
void QelAnalytics::AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType,
                                   double value, Text group, Text userType, Text subGroup) {
  LogEvent("ad_impression_log", {{"targetLevel", targetLevel},
                                 {"adPlatform", adPlatform},
                                 {"adSource", adSource},
                                 {"adType", adType},
                                 {"value", value},
                                 {"group", group},
                                 {"subGroup", subGroup},
                                 {"userType", userType}});
}

void QelAnalytics::AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource,
                                   Text adType, double value, Text group, Text userType,
                                   Text subGroup) {
  // `MemberName` gives a text, which selects the form above; passing the enum on would call this
  // same form again.
  AdImpressionLog(targetLevel, MemberName(adPlatform), adSource, adType, value, group, userType,
                  subGroup);
}

void QelAnalytics::AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource,
                                   AdType adType, double value, Text group, Text userType,
                                   Text subGroup) {
  AdImpressionLog(targetLevel, adPlatform, adSource, MemberName(adType), value, group, userType,
                  subGroup);
}

void QelAnalytics::AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                          AdActionType actionType, Text subGroup) {
  // The cast selects the `int` form; without it this method would call itself without end. It also
  // means that `ads_log` carries the type as a number: `interstitial` goes out as "1" here, but as
  // "interstitial" in `ad_impression_log`.
  AdsLog(targetLevel, static_cast<int>(adType), adWhere, group, userType, actionType, subGroup);
}

// Takes a plain number, so a caller can also send a type that `AdType` doesn't list.
void QelAnalytics::AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType,
                          AdActionType actionType, Text subGroup) {
  LogEvent("ads_log", {{"targetLevel", targetLevel},
                       {"adType", adType},
                       {"adWhere", adWhere},
                       {"group", group},
                       {"subGroup", subGroup},
                       {"userType", userType},
                       {"actionType", static_cast<int>(actionType)}});
}

void QelAnalytics::ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source,
                               Text sourceDetail, std::int64_t amount, Text group, Text userType,
                               Text subGroup) {
  // The flow goes out as a number, "1" for `earn` and "2" for `spend`, and not by name as the
  // level and task statuses do.
  LogEvent("resource_log", {{"targetLevel", targetLevel},
                            {"flowType", static_cast<int>(flowType)},
                            {"currency", currency},
                            {"source", source},
                            {"sourceDetail", sourceDetail},
                            {"amount", amount},
                            {"group", group},
                            {"subGroup", subGroup},
                            {"userType", userType}});
}

// `subGroup` comes before `userType` here and in `CounterLog`, the reverse of the methods above. A
// call copied from one of those would compile with the two swapped.
void QelAnalytics::FunnelLog(Text funnelName, int priority, Text actionName, Text group,
                             Text subGroup, Text userType) {
  LogEvent("funnel_log", {{"funnelName", funnelName},
                          {"actionName", actionName},
                          {"priority", priority},
                          {"group", group},
                          {"subGroup", subGroup},
                          {"userType", userType}});
}

void QelAnalytics::CounterLog(const std::vector<CounterItem>& counters, Text counterType,
                              Text group, Text subGroup, Text userType, Text mainLevel) {
  std::vector<Parameter> parameters{{"counterType", counterType},
                                    {"group", group},
                                    {"subGroup", subGroup},
                                    {"userType", userType},
                                    {"mainLevel", mainLevel}};
  // The sums follow the fixed parameters, and the last value of a name counts. A counter called
  // `group` or `mainLevel` would therefore replace that field in the event.
  for (const CounterItem& sum : SumByName(counters)) parameters.push_back(sum.ToParamter());
  LogEvent("counter_log", std::move(parameters));
}

void QelAnalytics::SessionTimeLog(bool isNewUser) {
  const int duration = QelSessionTime::GetDuration();
  // Leaves before `IsFirstSessionTime` is asked, so a session that is too short doesn't reach that
  // call.
  if (duration < 1) return;
  const bool isFirst = QelSessionTime::IsFirstSessionTime();
  // The flag is 1 only for a new user in the first session; an old user's first session gives 0.
  LogEvent("session_time_log",
           {{"duration", duration}, {"isFirstSessionTime", isNewUser && isFirst ? 1 : 0}});
}

void QelAnalytics::TimePlayRealTimeLog(float timePlay) {
  // The fraction is cut off before the check: 0.9 becomes 0 and is not sent, 59.9 is sent as 59.
  const int seconds = engine::Truncate(timePlay);
  if (seconds < 1) return;
  engine::Log("TimePlayRealTimeLog: {}", seconds);
  LogEvent("time_play_realtime_log", {{"duration", seconds}});
}

}  // namespace service_sdk
