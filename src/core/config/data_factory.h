#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/json/record.h"
#include "engine/scene/singleton.h"

namespace game {

struct LevelExp {
  /// The total experience at which each level ends.
  std::vector<float> levelexp;

  void Describe(Fields& field);
};

/// Both lists go by the level of the equipment.
struct UpgradeEquipmentCost {
  std::vector<float> coin;
  std::vector<float> blueprint;

  void Describe(Fields& field);
};

struct AdsConfig {
  static constexpr const char* kAddress = "json/ads_config.json";

  /// The quests whose unlocking allows interstitials and the banner.
  std::string lvUnlockInterAds = "1_0";
  std::string lvUnlockBannerAds = "1_0";
  /// The seconds without an interstitial after one, and after a rewarded advert.
  float timeCheck = 0;
  float timeCheckAfterRW = 0;
  bool isShowBanner = true;
  bool remuse_ads = false;

  void Describe(Fields& field);
};

/// The test devices.
struct DeviceID {
  static constexpr const char* kAddress = "json/deviceid_data.json";

  std::vector<std::string> deviceId;

  void Describe(Fields& field);
};

struct BuildVersion {
  static constexpr const char* kAddress = "json/build_version.json";

  int forceUpdate = 0;
  std::string message;
  std::string version;

  void Describe(Fields& field);
};

/// Holds the configuration for the whole run: the packaged records, until remote ones replace them.
class DataFactory : public Singleton<DataFactory> {
 public:
  DataFactory() { isPersistent = true; }

  const std::vector<float>& GetLevelExp() const { return levelexps_.levelexp; }
  const std::vector<float>& GetAccountLevelExp() const { return accountLevelexps_.levelexp; }
  const std::vector<float>& GetEquipmentCoinCost() const { return upgradeEquipmentCost_.coin; }
  const std::vector<float>& GetEquipmentBlueprintCost() const {
    return upgradeEquipmentCost_.blueprint;
  }
  const AdsConfig& GetAdsConfig() const { return adsConfig_; }
  const std::vector<std::string>& GetDeviceIds() const { return deviceIds_.deviceId; }

  /// False until the remote configuration has been applied.
  bool IsTestUser() const { return isTestUser_; }
  bool IsFetched() const { return isFetched_; }
  bool CheckDeviceId(std::string_view id) const;
  void CheckUser();
  void LoadRemoteConfig();

 private:
  void Awake() override;

  LevelExp levelexps_;
  LevelExp accountLevelexps_;
  UpgradeEquipmentCost upgradeEquipmentCost_;
  AdsConfig adsConfig_;
  DeviceID deviceIds_;
  bool isFetched_ = false;
  bool isTestUser_ = false;
};

}  // namespace game
