#pragma once

#include "core/timing/realtime_countdown.h"
#include "core/ui/panel_manager.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {

/// What tells one producer from another, whatever it makes.
struct ProducerKind {
  TimeSpan period;
  Ref<Building> WorldController::* slot;
  PanelTemplate PanelManager::* panel;
  const char* analyticsName;
};

/// A building that produces once a period on the wall clock, also while the game is closed.
class ProductionBuilding : public Building {
 public:
  explicit ProductionBuilding(const ProducerKind& kind);

  bool IsCounting() const { return isCounting_; }
  /// The start of the running period, as precise as the save holds it.
  DateTime StartTime() const;

  void UpgradeBtn() override;
  void Init(std::shared_ptr<BuildingData> data) override;
  /// Takes up production again if it has stopped and can go on.
  void HandleUpdateEvent();
  /// After a level rise, from whichever window: the counter shows the new capacity, and a producer
  /// that stood full goes on.
  void ShowNewLevel();
  virtual bool CheckIfContinueCount() = 0;
  /// Refreshes the counter.
  virtual void UpdateUI() = 0;
  virtual void CheckShowAlert() = 0;

 protected:
  /// Pays out the time that has passed since the saved start, and carries on from there.
  void DelayEnable();
  void StartCount();
  /// For a change of stock: the time for which production stood still must not be paid out.
  void ForgetIdleTime();
  void LogActivity() const;

 private:
  /// The yield of that many periods, as far as stock and room allow.
  virtual void Produce(int periods) = 0;
  virtual Image& ProgressFill() = 0;

  void OnCountdownStart(DateTime start);
  void OnCountDownEnd();
  void OnEverySecondCount(TimeSpan remaining);

  ProducerKind producer_;
  RealtimeCountdown countdown_;
  bool isCounting_ = false;
};

}  // namespace game
