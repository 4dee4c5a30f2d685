#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/save/game_data.h"
#include "world/workers/villager.h"

namespace game {

class Building;
class Mineral;

enum class AIWorkerState { Idle, MovingToStore, MovingToMineral, Working, Storing };

// What the levels that all workers share are worth, and what the next one costs.
float GetDamage(const AIWorkerStat& stat);
int GetMaxStorage(const AIWorkerStat& stat);
double GetPriceTool(const AIWorkerStat& stat);
double GetPriceBag(const AIWorkerStat& stat);

/// A villager who harvests the nearest resource of a list and carries the load to the storage
/// house. Only its appearance, assignment and load are saved.
class AIWorker : public Villager, public IMessageHandle {
 public:
  std::string id;
  /// The term of its name.
  std::string ainame = "UI_villager_name1";
  float maxSpeed = 5;
  std::shared_ptr<AIWorkerData> aIWorkerData = std::make_shared<AIWorkerData>();
  AIWorkerState state = AIWorkerState::Idle;
  std::vector<Ref<Mineral>> listMineral;
  Ref<Mineral> currentMineral;
  /// Where items arrive and leave.
  Ref<SceneObject> spawnPos;
  bool isStorageFull = false;
  const Sprite* workerAva = nullptr;
  Ref<SceneObject> btnWork;
  /// All that is seen of it.
  Ref<SceneObject> objAppear;
  bool isShowBtn = false;
  Ref<SceneObject> tutHand;

  void Handle(const Message& message) override;
  /// Adopts the saved record.
  virtual void Init(std::shared_ptr<AIWorkerData> data);
  virtual void SetupAIWorker();
  /// Lets it appear for good and ask for work.
  void Employ();

  /// Has it gather `type` from now on. What it carries stays what it is.
  void Assign(ItemType type);
  /// Makes the resources of `selection` its list.
  void SelectMinerals(const MineralSelection& selection);
  /// Takes its record out of every selection of the save.
  void LeaveSelections();
  virtual void OnRemoveWorking();
  /// Decides what to do next.
  virtual void CheckState() { CheckDestination(); }

  // The two events of the work animation.
  virtual void Working();
  virtual void DoneAnimWorking();
  /// For the resource that is being harvested. What exceeds the capacity is dropped.
  virtual void AddItem(int value);
  virtual void FlyItem(SceneObject& from, SceneObject& to);

  /// All that it carries.
  int CaculateTotal() const;
  virtual int GetMaxStorage() const;
  virtual float GetDamage() const;
  virtual bool CheckIfCanWork();
  virtual bool CheckIfCanStore();

  /// Opens its window.
  void OnClickBtn();
  virtual void OnTriggerAppear();
  virtual void OnExitAppear();
  void TurnOnHand();
  void TurnOffHand() { SetActive(tutHand, false); }
  void TurnOnAnimation();
  void TurnOffAnimation();
  void PlayAnimation(std::string_view animation, float completeTime = 0,
                     Callback<> onComplete = {});

 protected:
  virtual void CheckDestination();
  virtual void PlayAnimWorking() {}
  /// The row of the load into which the harvest goes.
  virtual ItemsData& CurrentItem() { return aIWorkerData->itemsData; }
  virtual bool IsHarvestable(const Mineral& mineral) const;
  /// One step of the deposit.
  virtual void Unload(Building& storageHouse);
  /// The next deposit, anyone's, starts with small steps again.
  virtual bool ResetsStepSize() const { return true; }

  void SetGatheredType(ItemType type);
  /// Drops the target and whatever it was about to do.
  void Halt();
  void GoIdle();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Mineral* FindNearestMineral() const;
  /// The full storehouse turned him away, and he is not yet at his place beside it.
  bool IsTurnedAwayElsewhere() const;
  /// By the storehouse's pad, clear of the others who wait there.
  Vec2 WaitingPlace() const;
  void HeadFor(SceneObject& target, AIWorkerState movingState);
  void HeadFor(Vec2 place, AIWorkerState movingState);
  void StartMoving(AIWorkerState movingState);
  Routine SetOff(AIWorkerState movingState);
  void StartWorking();
  /// Holds him while `isWalking` and his button is shown, not yet tapped.
  void WaitWhileAsked(bool isWalking);
  bool IsAtWork() const;
  void Store();
  Routine StoreCor();
  void ClearStorageFull();
  Routine ShowBtn();

  RoutineHandle settingOff_;
  RoutineHandle storing_;
  RoutineHandle showingBtn_;
  /// His button has been tapped since the player came up to him.
  bool isAnswered_ = false;
  double buttonShownAt_ = 0;
};

}  // namespace game
