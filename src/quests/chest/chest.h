#pragma once

#include <memory>
#include <string>

#include "core/messages/message.h"
#include "core/prelude.h"
#include "core/save/quest_data.h"

namespace game {

class MecanimAnimationController;

/// A reward that stands in the world and offers itself while the player's figure covers it and he
/// stands still: when he stops on it, and when it lands on him or he is set down on it.
///
/// Everything in it is paid and saved in one step. The icons that follow are only for show, so
/// nothing is lost or paid twice when the game or the scene ends under them.
class Chest : public Component, public IMessageHandle {
 public:
  static constexpr const char* kTemplate = "Chest";

  /// A pooled chest in the level, where the player can reach it. No two chests may share a record.
  static Chest& Spawn(std::shared_ptr<ChestData> contents, Vec2 position);
  /// The ground nearest to `position` that the player can stand on and walk to.
  static Vec2 ReachablePlace(Vec2 position);

  std::shared_ptr<ChestData> chestData = std::make_shared<ChestData>();
  Ref<MecanimAnimationController> anim;
  Ref<Collider> triggerCollider;
  /// The payout has started.
  bool isClaim = false;
  /// The player's figure covers the chest.
  bool isPlayerEnter = false;
  /// Brought to the player as the reward of a quest: it offers itself once he stands still,
  /// wherever it had to land, which is not at his feet where the forest is drawn over them; once.
  bool isBrought = false;

  /// Once a stay, however he came to it: across it, or by stopping on it.
  void Handle(const Message& /*message*/) override {
    if (!isOffered_) CheckPlayerStop();
  }
  void CheckPlayerStop();
  void PlayAnimOpen();
  /// Multiplies the coins and gems for an advert, and opens.
  void PlayAnimOpenAds();
  /// Called by the opening animation.
  void ClaimReward();
  void DelayInterAfterRW();

  Routine DelayClaim();
  /// Pays the experience icon by icon. The payout does not include it.
  Routine ExpCor();

 protected:
  void OnEnable() override;

 private:
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Multiply();
  void Pay();
  Routine CoinCor();
  Routine GemCor();
  Routine EquipmentCor();
  Routine BlueprintCor();
  Routine DelayRecycle();
  Routine FlyCurrency(std::string icon, int count, bool isSound);
  void FlyIcon(const std::string& icon, bool isSound, KyrMessageType onArrival);

  bool isOpening_ = false;
  /// The offer has been made since the player last walked or came onto the chest.
  bool isOffered_ = false;
  /// His figure came over the chest as he walked, rather than the chest landing under him.
  bool isWalkedOnto_ = false;
};

/// Passes the opening animation's event on.
class AnimChestEvent : public Component {
 public:
  Event<> openChest;

  void Open() { openChest(); }
};

}  // namespace game
