#pragma once

#include "core/timing/realtime_countdown.h"
#include "core/ui/ui_window.h"

namespace game {

class MecanimAnimationController;

/// The way into the dungeon: two free entries every six hours, and an advert for each further one.
class InDungeonPanel : public UIWindow {
 public:
  /// The button shows one of these two.
  Ref<Image> imgbtnFree;
  Ref<Image> imgbtnAds;
  /// Holds `txtcount`, the free entries that are left.
  Ref<SceneObject> countobj;
  Ref<Label> txtcount;
  Ref<Label> txtTime;

  /// When the present period began.
  static DateTime StartTime();
  static void SetStartTime(DateTime time);
  static void ResetAds();

  void SetupPanel();
  void OnCountdownStart();
  void OnCountDownEnd();
  void StartCount();
  void OnEverySecondCount(TimeSpan remaining);
  void OnClickBtn();

 private:
  void Awake() override;
  void OnEnable() override;
  void Enter();

  RealtimeCountdown countdown_;
};

/// Asks whether the player wants to give up the dungeon.
class OutDungeonPanel : public UIWindow {
 public:
  void OnClickEscape() { MoveToWorld(); }
  void MoveToWorld();
};

/// The gate in the world. Its window is open while the player stands before it.
class DungeonGate : public Component {
 public:
  Ref<MecanimAnimationController> anim;

  void MoveToDungeon();
  void MoveOutDungeon();

 private:
  void SetSwirlSpeed(float speed);

  Ref<InDungeonPanel> panel_;
};

}  // namespace game
