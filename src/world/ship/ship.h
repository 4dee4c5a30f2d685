#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/save/player_storage.h"
#include "world/buildings/transfer.h"

namespace game {

class BubbleText;
class CheckQuestScript;
class MecanimAnimationController;
class RequireContainer;
enum class PlayerAnimation;

/// The wreck that is repaired level by level. Each level is locked until a quest opens it, and is
/// paid with items by a player who stops in the build zone.
class Ship : public Component, public IMessageHandle {
 public:
  std::string id;
  int maxlevel = 2;
  /// The cost of each level. The record's `listItemRequire` matches it row by row.
  ListItemDataList listRequireItems;
  std::shared_ptr<ShipData> shipData = std::make_shared<ShipData>();
  Ref<RequireContainer> requireContainer;
  /// One for each level.
  std::vector<Ref<CheckQuestScript>> checkQuests;

  // Any of these may be left out; they are those of a `Building`.
  Ref<SceneObject> circleUnlock;
  Ref<SceneObject> btnOpenPopup;
  Ref<MecanimAnimationController> anim;
  Ref<SceneObject> triggerObj;
  Ref<SceneObject> appearObj;
  Ref<ParticleSystem> particle;
  Ref<BubbleText> bubbleText;

  /// Raised when a level has been completed.
  Event<> onRepaired;

  bool canBuild = false;
  /// The player is in the build zone.
  bool isPlayerEnter = false;
  /// The player is in the appear zone.
  bool isPlayerTrigger = false;
  bool isShowBtn = false;
  StepSize iteration;
  /// What the player lacks here of the level's cost.
  ShortNotice itemsShort;

  bool IsFinished() const { return shipData->level >= maxlevel; }
  /// What the player is still to bring here: what is missing of the level's cost.
  std::vector<ItemsData> Lacking() const;

  void Handle(const Message& message) override;
  /// Adopts the saved record.
  void Init(std::shared_ptr<ShipData> data);
  void SetupBuilding();
  /// Lets the player repair the next level.
  void SetupTut();

  void OnTriggerAppear();
  void OnExitAppear();
  void OnPlayerEnter(Collider& /*other*/) { isPlayerEnter = true; }
  void OnPlayerExit(Collider& other);
  void CheckPlayerStop();

  /// Starts one more delivery.
  void OnBuild();
  /// Ends every delivery, and completes the level when nothing is missing.
  void CheckIfEnough();
  void CheckQuest();
  /// An icon has landed.
  virtual void Popsound() {}
  void PlayParticle();

  void ShowBubble();
  /// Plays the state from its start.
  void PlayAnimation(std::string_view animation, float completeTime = 0,
                     Callback<> onComplete = {});
  void PlayLoopAnimation(PlayerAnimation animation);

 private:
  void OnEnable() override;
  void OnDisable() override;

  // The rows of the level that is being repaired.
  const std::vector<ItemsData>& Required() const;
  std::vector<ItemsData>& Delivered() const;

  Routine ShowBtn();
  Routine Deliver();
  bool CanDeliver(std::size_t row) const;
  void DeliverStep(std::size_t row);
  void CompleteLevel();
  void RemarkOnFirstRepair() const;
};

}  // namespace game
