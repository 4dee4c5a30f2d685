/*
 * Declares the analytics events that an application can log and the enums that describe them.
 * `QelAnalytics` has only static methods, and the overloads of an event lead to one form that
 * builds it. The enums reach the server either as the names in the `NamesOf` tables or as their
 * numbers, so both are part of what is sent.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "service_sdk/analytics/event_item.h"

namespace service_sdk {

// The names are found by position, so a new member needs its name at the same place in the table
// below.
enum class LevelTrackingStatus { start, win, lose, quit };
constexpr auto NamesOf(LevelTrackingStatus) { return std::array{"start", "win", "lose", "quit"}; }

enum class TaskQuestStatus { start, candone, done };
constexpr auto NamesOf(TaskQuestStatus) { return std::array{"start", "candone", "done"}; }

// Counts from 1. `AdsLog` sends these numbers, so a member put in the middle would change the
// meaning of those after it; add new ones at the end.
enum class AdType {
  interstitial = 1,
  videoReward,
  banner,
  interstitialReward,
  native,
  appOpenAd,
  collapsibleBanner,
  MREC,
  offerWall,
};
// The empty text fills place 0, which no member uses, so that each name stands at its member's
// number: `banner` is 3, and so is its place.
constexpr auto NamesOf(AdType) {
  return std::array{"",       "interstitial", "videoReward",       "banner", "interstitialReward",
                    "native", "appOpenAd",    "collapsibleBanner", "MREC",   "offerWall"};
}

// Also counts from 1, hence the empty first name below.
enum class AdPlatform { Ironsource = 1, Applovin, GoogleMobileAds };
constexpr auto NamesOf(AdPlatform) {
  return std::array{"", "Ironsource", "Applovin", "GoogleMobileAds"};
}

// These two have no table of names, because they are sent as numbers only.
enum class AdActionType { show = 1, click, view };
enum class FlowType { earn = 1, spend };

/// Queues analytics events with the client; without one they are dropped. The forms without a
/// duration measure it themselves, from the status `start` on.
class QelAnalytics {
 public:
  using Text = const std::string&;

  /// The server's time and the SDK's version go in front of the parameters.
  static void LogEvent(Text eventName, std::vector<Parameter> parameters = {});

  static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group,
                       Text userType, Text subGroup);
  // Call it with `start` first and later with the same level; the `start` event itself carries the
  // duration 0.
  static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group,
                       Text userType, Text subGroup);

  static void LevelLogForMiniGame(Text miniGameName, Text levelName,
                                  LevelTrackingStatus levelStatus, int duration, Text group,
                                  Text userType, Text subGroup, Text mainLevel);
  // Both `miniGameName` and `levelName` must match those given at the `start`.
  static void LevelLogForMiniGame(Text miniGameName, Text levelName,
                                  LevelTrackingStatus levelStatus, Text group, Text userType,
                                  Text subGroup, Text mainLevel);

  // A blank `taskName` is logged as an error and nothing is sent, in both forms.
  static void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority,
                           TaskQuestStatus status, int duration, Text group, Text userType,
                           Text subGroup);
  // Send `done` last: it removes the task from the timers.
  static void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority,
                           TaskQuestStatus status, Text group, Text userType, Text subGroup);

  /// `value` is the revenue.
  static void AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType,
                              double value, Text group, Text userType, Text subGroup);
  static void AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, Text adType,
                              double value, Text group, Text userType, Text subGroup);
  static void AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, AdType adType,
                              double value, Text group, Text userType, Text subGroup);

  static void AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                     AdActionType actionType, Text subGroup);
  // For types given as plain numbers; the form above converts its enum and calls this one.
  static void AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType,
                     AdActionType actionType, Text subGroup);

  static void ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source,
                          Text sourceDetail, std::int64_t amount, Text group, Text userType,
                          Text subGroup);
  // Mind the order: `subGroup` stands before `userType`, unlike in the methods above.
  static void FunnelLog(Text funnelName, int priority, Text actionName, Text group, Text subGroup,
                        Text userType);
  /// Counters of the same name are added up.
  static void CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group,
                         Text subGroup, Text userType, Text mainLevel);

  /// These two send nothing for less than a second.
  static void SessionTimeLog(bool isNewUser);
  // `timePlay` is in seconds; its fraction is dropped.
  static void TimePlayRealTimeLog(float timePlay);
};

}  // namespace service_sdk
