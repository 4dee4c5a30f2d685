#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/ui/ui_window.h"
#include "home/lucky_wheel/lucky_wheel_item.h"

namespace game {

class Timer;

/// A prize wheel. Nothing in the game opens it, and its prize is shown but not granted.
class LuckyWheel : public UIWindow {
 public:
  static constexpr int kSlotDegrees = 360 / LuckyWheelItems::kCount;

  /// The slot that the last spin drew.
  static inline LuckyWheelItem _sGettedLuckDraw;

  /// The part that turns.
  Ref<SceneObject> _roundPlane;
  /// The lights around the rim.
  std::vector<Ref<Image>> _lightImg;
  std::vector<LuckyWheelItem> luckyItemList;

  /// The slot that a draw from 1 to 100 wins; none when the weights add up to less.
  std::optional<std::size_t> SlotFor(int draw) const;
  bool IsTurning() const;

  // The buttons do nothing while the wheel turns.
  void OnClickDiamond();
  void OnClickClose();

  /// Starts a spin, if the draw wins a slot.
  void StartAnimal(bool isUseDiamond);
  void OnTimerRotation();
  void Hide() override;

 private:
  void StopTimer();
  void FlashLights();

  std::shared_ptr<Timer> rotateTimer_;
  float currentDegree_ = 0;
  float roundToDegree_ = 0;
};

/// Shows what the wheel has drawn.
class ReceiveLuckyWheel : public UIWindow {
 public:
  Ref<Label> info;
  Ref<Label> name;
  Ref<Image> img;

 private:
  void OnShow() override;
};

}  // namespace game
