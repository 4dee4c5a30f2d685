#pragma once

#include "world/buildings/building.h"

namespace game {

/// Buys what the bag holds. Early in the game it takes everything from a player who stands still;
/// later it opens a window in which the player chooses.
class Market : public Building {
 public:
  /// From this quest on the player chooses what to sell.
  static constexpr const char* kWindowQuest = "q_c_stone_10";
  /// The quest that asks it to buy wood.
  static constexpr const char* kSellQuest = "q_c_coin_20";

  /// Shown once it is built.
  Ref<SceneObject> infoObj;
  /// The signs for selling everything and for the window.
  Ref<SceneObject> infoLeft;
  Ref<SceneObject> infoLeftMul;

  /// Coins for one item when everything is sold unasked.
  static double ItemPrice(ItemType type);
  /// Takes `amount` out of the bag, pays `unitPrice` for each and reports the sale.
  static void Buy(ItemType type, int amount, double unitPrice, std::string_view reason);
  using Building::CheckQuest;
  static void CheckQuest(ItemType itemType, int value);

  void UpgradeBtn() override;
  void Init(std::shared_ptr<BuildingData> data) override;
  void CheckIfEnough() override;
  /// Once it stands, the wood that the quest of a sale still asks it to buy, while that is the
  /// quest: one who has sold all he carried is led to the trees for the rest.
  std::vector<ItemsData> Lacking() const override;
  void CheckPlayerStop() override;
  /// It rises where the player paid the last of it, and what he still carries is wanted at the next
  /// site; it buys the bag once he steps onto its door.
  bool AnswersAStopMadeBeforeItsDoor() const override { return false; }

  void SetupInfoObj();
  void OnSell();
  bool CheckCanGive() const;

 private:
  Routine SellEverything();
  Routine SellStack(ItemType type);
  void RemoveItemFromPlayer(ItemType type);
  Routine NoticeEmptyBag();

  RoutineHandle chekcShowNotiCor_;
};

}  // namespace game
