#pragma once

#include "core/ui/ui_window.h"

namespace game {

/// Gives the fallen player ten seconds to pay for a revival.
class LosePanel : public UIWindow {
 public:
  static constexpr double kGemPrice = 25;

  Ref<Image> fill;
  Ref<Label> txtcount;
  Ref<Button> btnAds;
  Ref<Button> btnticket;
  Ref<Button> btnGem;
  float timecount = 10;

  void ReviveTicket();
  void ReviveGem();
  void ReviveAds();
  void Revive();
  void DoneCountdown();

 private:
  void OnShow() override;
  void Update() override;
  void Settle(KyrMessageType fate);

  float timetmp_ = 0;
  /// False once the player's fate is settled.
  bool isCount_ = true;
};

}  // namespace game
