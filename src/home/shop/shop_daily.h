#pragma once

#include "core/messages/message.h"
#include "core/timing/constant.h"
#include "core/timing/realtime_countdown.h"

namespace game {

class ButtonUseGem;
class PriceButton;

/// Decides when the daily shop gets new offers: when its period is over, for gems or for an advert.
class ShopDaily : public Component, public IMessageHandle {
 public:
  static constexpr TimeSpan kPeriod = 6 * 60 * Constant::kMinute;

  Ref<ButtonUseGem> buttonUseGem;
  Ref<Label> txtTime;
  /// The price of the next refresh.
  Ref<PriceButton> txtGem;
  /// Asks for the offers to be shown.
  Event<> setupEvent;
  /// Asks for new offers.
  Event<> resetEvent;

  /// Of the current period.
  static DateTime StartTime();
  static void SetStartTime(DateTime start);

  /// Resumes the saved period.
  void OnCountdownStart();
  void OnCountDownEnd();
  /// Starts a period now.
  void StartCount();
  void OnEverySecondCount(TimeSpan remaining);

  /// Each refresh within a period costs one gem more.
  void BtnResetGem();
  void BtnResetAds();

  void Handle(const Message& /*message*/) override { ShowPrice(); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowPrice();

  RealtimeCountdown countdown_;
};

}  // namespace game
