#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/save/player_storage.h"
#include "world/buildings/transfer.h"

namespace game {

class AnimInOutBuilding;
class PlayerController;
class RequireContainerFlip;
struct ValidateCanHarvest;

/// A plot that is closed until the player has paid for it: coins first, then items row by row.
///
/// In its outer zone the player sees the price. In its inner zone a player who stands still pays.
class LandGroup : public Component, public IMessageHandle {
 public:
  std::string id;
  std::shared_ptr<GroupCloudData> groupCloudData = std::make_shared<GroupCloudData>();
  /// The price. The record's `listItemRequire` matches it row by row.
  std::vector<ItemsData> listRequireItems;
  double coinRequire = 0;

  /// What closes the plot.
  std::vector<Ref<SceneObject>> listBlock;
  std::vector<Ref<ValidateCanHarvest>> listvalidateMineral;
  Ref<RequireContainerFlip> requireContainerFlip;

  // Any of these may be left out.
  /// The inner zone, and the mark that shows it.
  Ref<SceneObject> triggerPoint;
  Ref<SceneObject> triggerObj;
  /// Shown in a level that starts with the plot open.
  Ref<SceneObject> handleLeft;
  Ref<SceneObject> repairedBridge;
  Ref<SceneObject> unrepairedBridge;
  Ref<ParticleSystem> particle;
  Ref<AnimInOutBuilding> animInOutBuilding;

  /// Raised when the level starts with the plot closed.
  Event<> onSetupLocked;
  /// Raised at the moment when the last of the price is paid.
  Event<> onUnlock;
  /// Raised once in each stay in the inner zone, when the player has fewer coins than are owed.
  Event<> onCoinsShort;
  /// The same for the items, row by row.
  ShortNotice itemsShort;

  bool canBuild = false;
  /// The player is in the inner zone.
  bool isPlayerEnter = false;
  /// Shared by every payment that is running here.
  StepSize iteration;

  bool IsUnlocked() const { return groupCloudData->isUnlock; }
  /// What the player is still to bring here: what is missing of the items asked for.
  std::vector<ItemsData> Lacking() const;

  void Handle(const Message& message) override;
  /// Adopts the saved record.
  void Init(std::shared_ptr<GroupCloudData> data);
  virtual void SetupGroupCloud();
  /// Puts the plot up for sale.
  void SetupTut();

  void OnTriggerAppear();
  void OnExitAppear();
  virtual void OnPlayerEnter(Collider& /*other*/) { isPlayerEnter = true; }
  virtual void OnPlayerExit(Collider& /*other*/) {
    isPlayerEnter = false;
    isCoinsShortTold_ = false;
    itemsShort.Forget();
  }
  /// Turns the signboard towards the player.
  void MoveRequired();

  /// Starts one more payment, whose icons fly from `from`.
  void OnBuild(SceneObject& from);
  /// Follows every step of a payment, and opens the plot when nothing is missing.
  virtual void CheckIfEnough();
  void PlayParticle();
  /// An icon has landed.
  virtual void Popsound() {}

 protected:
  virtual void Unlock();
  bool AreItemsPaid() const;
  void ShowProgress();
  /// Everything of an open plot but the going of its blocks.
  void ShowOpen();
  void RemoveBlocks();

 private:
  virtual void Register() = 0;
  void OnEnable() override;
  void OnDisable() override;

  bool IsPaid() const;
  bool CanPayCoins() const;
  bool CanDeliver(std::size_t row) const;
  Routine Pay(Ref<SceneObject> from);
  Routine PayCoins(Ref<SceneObject> from);
  Routine DeliverRow(std::size_t row, Ref<SceneObject> from);
  void AddCoin();
  void SayCoinsShort();
  void AddItemBuild(std::size_t row);
  void FinishStep(std::string_view icon, SceneObject& from);
  Routine KeepTurning();
  Routine ClearTheWay();
  void CheckQuest();

  RoutineHandle moveRequiredCor_;
  bool isCoinsShortTold_ = false;
};

}  // namespace game
