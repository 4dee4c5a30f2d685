#pragma once

#include <array>
#include <vector>

#include "core/ui/ui_window.h"
#include "home/daily_reward/login_rewards.h"

namespace game {

/// The tile of one day.
class ItemDaily : public Component {
 public:
  /// Stored by number.
  enum class State { Lock, Active, Collected };

  /// Covers a collected day.
  Ref<SceneObject> lockImg;
  Ref<SceneObject> highlight;
  Ref<SceneObject> tomorrowObj;

  void SetupItem(State state);
};

/// Seven rewards, of which the player collects one a day; a missed day costs nothing. The progress
/// is kept in the preferences.
class DailyRewardWindow : public UIWindow {
 public:
  std::vector<Ref<ItemDaily>> listItemDaily;
  Ref<Button> collectBtn;

  /// A reward is left, and none has been collected today.
  static bool IsDue();

  void SetupPopup();
  /// Finds the day that can be collected now.
  void CheckIfActive();
  void CollectBtn();
  void SaveData() const;
  /// Pays the reward of the active day.
  void ReceiveRW();

 private:
  void OnShow() override;
  void AllowCollecting(bool isAllowed);

  std::array<ItemDaily::State, LoginRewards::kDays> listday_{};
  /// The day of the month of the last collection.
  int lastday_ = 0;
  /// Counted from 1; 0 for none.
  std::size_t dayActive_ = 0;
};

}  // namespace game
