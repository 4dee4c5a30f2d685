/*
 * Fills the configuration from packaged records in `Awake` and lets `LoadRemoteConfig` replace the
 * advert settings and the device list later. The level and upgrade tables stay as packaged. The
 * `Describe` methods map the records' fields to their JSON keys.
 */
#include "core/config/data_factory.h"

#include "ads/firebase_service_controller.h"
#include "engine/assets/assets.h"
#include "engine/device/device.h"

namespace game {

void DataFactory::Awake() {
  adsConfig_ = Content<AdsConfig>();
  deviceIds_ = Content<DeviceID>();
  levelexps_ = Assets::ReadRecord<LevelExp>("json/levels_config.json");
  accountLevelexps_ = Assets::ReadRecord<LevelExp>("json/levels_account_config.json");
  upgradeEquipmentCost_ =
      Assets::ReadRecord<UpgradeEquipmentCost>("json/upgrade_equipment_config.json");
}

bool DataFactory::CheckDeviceId(std::string_view id) const {
  Log("CheckDeviceId {}", id);
  const std::vector<std::string>& ids = GetDeviceIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void DataFactory::CheckUser() { isTestUser_ = CheckDeviceId(Device::Info().uniqueId); }

// The device list must be replaced before `CheckUser`, which searches it for this device's id. The
// fetched flag is set last, once everything it vouches for is in place.
void DataFactory::LoadRemoteConfig() {
  adsConfig_ = Analytics().GetAdsConfig();
  deviceIds_ = Analytics().GetDeviceId();
  CheckUser();
  isFetched_ = true;
}

void LevelExp::Describe(Fields& field) {
  field("levelexp", levelexp);
  field.Check(!levelexp.empty(), "the level table is empty");
  // No threshold may be below the one before it: 0, 50, 120 passes and 50, 0 fails. Both level
  // tables are held to this.
  field.Check(std::is_sorted(levelexp.begin(), levelexp.end()), "the thresholds must rise");
}

void UpgradeEquipmentCost::Describe(Fields& field) {
  field("coin", coin);
  field("blueprint", blueprint);
}

void AdsConfig::Describe(Fields& field) {
  field("lvUnlockInterAds", lvUnlockInterAds);
  field("lvUnlockBannerAds", lvUnlockBannerAds);
  field("timeCheck", timeCheck);
  field("timeCheckAfterRW", timeCheckAfterRW);
  field("isShowBanner", isShowBanner);
  field("remuse_ads", remuse_ads);
}

void DeviceID::Describe(Fields& field) { field("deviceId", deviceId); }

void BuildVersion::Describe(Fields& field) {
  field("forceUpdate", forceUpdate);
  field("message", message);
  field("version", version);
}

}  // namespace game
