#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace service_sdk {
enum class AdActionType;
enum class AdType;
struct ConfigResponse;
}  // namespace service_sdk

namespace game {

struct QuestData;

/// Registers the game's identifiers with the backend and tells it of quests and adverts.
class QelController : public Singleton<QelController> {
 public:
  QelController() { isPersistent = true; }

  void InitQel();
  /// Always reports a start, also for a claim.
  void LevelLog(const QuestData& questData);
  void AdsLog(service_sdk::AdType adType, const std::string& adWhere, const std::string& group,
              const std::string& userType, service_sdk::AdActionType actionType,
              const std::string& subGroup);

  /// What advert logs call the current quest: "1_1" for the first, "1_0" for none.
  static std::string TargetLevel();

 private:
  void Start() override { InitQel(); }
  void RegisterIdentifiers(const service_sdk::ConfigResponse& response);
};

}  // namespace game
