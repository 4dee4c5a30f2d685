#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/save/player_storage.h"
#include "player/active_with_ground.h"
#include "world/buildings/transfer.h"
#include "world/world_controller.h"

namespace game {

class AIWorker;
class AiWorkerFlex;
class AnimInOutBuilding;
class BubbleText;
class CheckQuestScript;
class MecanimAnimationController;
class itemRequire;
enum class PlayerAnimation;

/// The base of every building: a site that is built by delivering items from the bag.
///
/// In its appear zone the player sees the cost or, once it stands, its button. In its build zone a
/// player who stands still delivers.
class Building : public Component, public IMessageHandle, public IActiveWithGround {
 public:
  std::string id;
  /// The cost. `uiRequires` and the record's `listItemRequire` match it row by row.
  std::vector<ItemsData> listRequireItems;
  std::vector<Ref<itemRequire>> uiRequires;
  std::shared_ptr<BuildingData> buildingData = std::make_shared<BuildingData>();

  // Any of these may be left out.
  /// Marks a site until the player has been there.
  Ref<SceneObject> circleUnlock;
  Ref<SceneObject> requireContainer;
  Ref<SceneObject> btnOpenPopup;
  Ref<MecanimAnimationController> anim;
  Ref<SceneObject> unbuildObj;
  Ref<SceneObject> buildObj;
  /// Solid once the building stands; until then only what the site draws is.
  Ref<SceneObject> footprint;
  Ref<CheckQuestScript> checkQuest;
  Ref<CheckQuestScript> checkQuestAds;
  /// The build zone.
  Ref<SceneObject> triggerObj;
  /// Shown from the moment that it can be built.
  Ref<SceneObject> appearObj;
  /// Comes and goes with the plot of land.
  Ref<SceneObject> scaleAnimObj;
  Ref<ParticleSystem> particle;
  Ref<AnimInOutBuilding> animInOutBuilding;
  Ref<BubbleText> bubbleText;

  bool canBuild = false;
  /// The player is in the build zone.
  bool isPlayerEnter = false;
  /// The player is in the appear zone.
  bool isPlayerTrigger = false;
  bool isShowBtn = false;
  /// Shared by every transfer that is running here.
  StepSize iteration;
  /// What the player lacks here, of the cost or of a factory's input.
  ShortNotice itemsShort;

  bool IsBuilt() const { return buildingData->isAppear; }

  void Handle(const Message& message) override;
  void ActivewGround() override;
  void FirstActive() override;
  void DeactivatewGround() override;

  /// Opens the building's window.
  virtual void UpgradeBtn();
  /// Adopts the saved record.
  virtual void Init(std::shared_ptr<BuildingData> data);
  virtual void SetupBuilding();
  /// Lets the player build it.
  virtual void SetupTut();

  virtual void OnTriggerAppear();
  virtual void OnExitAppear();
  virtual void OnPlayerEnter(Collider& other);
  virtual void OnPlayerExit(Collider& other);

  /// Starts one more delivery, whose icons fly from `from`.
  virtual void OnBuild(SceneObject& from);
  /// Follows every step of a delivery, and completes the building when nothing is missing.
  virtual void CheckIfEnough();
  virtual void CheckQuest();
  virtual void CheckQuestAds(double value);

  virtual void OnAIStoring(AIWorker& /*aIWorker*/) {}
  virtual void OnAIStoring(AiWorkerFlex& /*aiWorkerFlex*/) {}
  virtual int GetMaxGenerate() { return 0; }
  virtual int GetMaxValue() { return 0; }
  virtual int GetMaxStorage() { return 0; }
  virtual int GetCurrentValue() { return 0; }
  /// What the player is still to bring here: what is missing of the cost.
  virtual std::vector<ItemsData> Lacking() const;
  virtual bool CheckIfCanStore() { return true; }
  /// One step of a transfer between a stack of the player's, or a worker's, and a row.
  virtual void AddItemToPlayer(ItemsData& playerItemdata, ItemsData& buildingItemdata);
  virtual void AddItemToBuilding(ItemsData& playerItemdata, ItemsData& buildingItemdata);
  /// An icon has landed.
  virtual void Popsound() {}
  virtual void CheckShowAd() {}
  virtual void PlayParticle();
  virtual void CheckPlayerStop() {}
  /// Whether its door, coming up under a player who has already stopped there, answers that stop.
  virtual bool AnswersAStopMadeBeforeItsDoor() const { return true; }

  void AddItemBuild(const ItemsData& playerItemdata, ItemsData& buildingItemdata,
                    const ItemsData& itemsRequire);
  void ShowBubble();
  /// Plays the state from its start.
  void PlayAnimation(std::string_view animation, float completeTime = 0,
                     Callback<> onComplete = {});
  void PlayLoopAnimation(PlayerAnimation animation);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual Routine ShowBtn();
  /// No building offers its button before the main house stands.
  static bool AreButtonsUnlocked();

  /// Shows what has been delivered; true when every row is met.
  bool RefreshRequirements();
  /// What every completion shares: the effect, the record's flag, the built look and "Upgrade".
  void FinishConstruction();
  /// Shows the bubble once the completion's effects have passed.
  void ShowBubbleLater();
  /// An icon of `type` flies, and calls `Popsound` when it lands.
  void Fly(ItemType type, SceneObject& from, SceneObject& to);

 private:
  Routine Deliver(Ref<SceneObject> from);
  Routine DeliverRow(std::size_t row, Ref<SceneObject> from);
  bool CanDeliver(std::size_t row) const;
  void ShowLook();

  RoutineHandle showingBtn_;
};

}  // namespace game
