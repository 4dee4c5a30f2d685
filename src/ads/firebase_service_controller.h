#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/data_factory.h"
#include "engine/assets/assets.h"
#include "engine/scene/singleton.h"

namespace providers {
class Analytics;
}

namespace game {

/// The numbers 2 and 4 are reserved.
enum class EventAdjust {
  Start_Level_5,
  Start_level_7,
  Start_level_8 = 3,
  Show_adfull_5 = 5,
  Show_adfull_10,
  User_d3,
  User_d7,
};

/// Reports play events, fetches the remote configuration and then starts the backend's login.
class FirebaseServiceController : public Singleton<FirebaseServiceController> {
 public:
  using Text = const std::string&;

  FirebaseServiceController() { isPersistent = true; }

  Ref<providers::Analytics> analytics;
  /// Keeps remote values out.
  bool isTestMode = false;
  /// The remote configuration is active.
  bool hasCompleteInitFirebase = false;
  bool hasLoadSplash = false;

  /// This device is a listed test device; false until the remote configuration is active.
  static bool isTester();

  // Each gives the remote record or, when there is no sound one, the packaged.
  AdsConfig GetAdsConfig() const;
  DeviceID GetDeviceId() const;
  BuildVersion GetVersion() const;
  /// None when there is no packaged "Config/<key>.json" either.
  template <class T>
  std::optional<std::vector<T>> GetConfigData(Text key) const {
    if (auto remote = ReadRemote<std::vector<T>>(key)) return remote;
    const std::string address = "Config/" + key + ".json";
    if (!Assets::Exists(address)) return std::nullopt;
    return Assets::ReadRecord<std::vector<T>>(address);
  }

  void EventEarnVirtualCurrency(Text currencyName, std::int64_t value, Text itemName);
  void EventSpendVirtualCurrency(Text currencyName, std::int64_t value, Text itemName);
  void QuestStart(Text questName);
  void QuestFinish(Text questName);
  void TrackQuest(Text source, Text queststart, Text questdone);
  void AdsShow(Text source);
  void AdsView(Text source);
  void TrackAdsReward(Text source, Text adsshow, Text adsview);
  void AdsRemoeAdFullViewed(Text questName);
  void BuildingActive(Text building_name);
  void UpgradeMainhouse(Text upgrade_name, std::int64_t upgrade_level);
  void SkipStory(Text storyquest);
  void PushLocalClick(Text source);
  void TrackQelAPILogin(Text source);
  void DisplayHand(Text source);
  void AdsReward(Text source);
  void ResourceSell(Text ParameterLevelName, Text resources_name, std::int64_t amount);

  /// Throws for a number outside the table.
  static const std::string& GetEventToken(EventAdjust eventAdjust);
  Routine AutoLoadSplash(float delay);

 private:
  void OnRegistration() override;
  void InitFirebase();
  void OnFetchCompleted(const std::optional<std::string>& error);
  void OnActivated();

  /// "" while remote values do not count.
  std::string RemoteValue(Text key) const;
  static void LogMalformed(Text key, const JsonError& error);

  template <class T>
  std::optional<T> ReadRemote(Text key) const {
    const std::string value = RemoteValue(key);
    if (value.empty()) return std::nullopt;
    try {
      return FromJson<T>(value);
    } catch (const JsonError& error) {
      LogMalformed(key, error);
      return std::nullopt;
    }
  }

  template <class T>
  T ReadRemoteOrPackaged(Text key) const {
    const std::optional<T> remote = ReadRemote<T>(key);
    return remote ? *remote : Assets::ReadRecord<T>(T::kAddress);
  }

  bool isTester_ = false;
};

inline FirebaseServiceController& Analytics() { return FirebaseServiceController::Instance(); }

}  // namespace game
