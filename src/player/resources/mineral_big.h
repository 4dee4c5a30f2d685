#pragma once

#include "player/resources/mineral.h"

namespace game {

/// A resource that takes several hits and turns their damage into whole items.
class MineralBig : public Mineral {
 public:
  enum Stage : std::size_t { kFull, kDamaged, kHeavilyDamaged, kEmpty };

  /// The tool that has to be unlocked, and whose damage a hit of the player deals.
  Tool tool = Tool::Hand;
  /// Blocks the way while the resource stands.
  Ref<SceneObject> obstacle;
  /// The hit points at which the two damaged stages begin.
  float hpStage = 0;
  float hpStage2 = 0;

  void Init(std::shared_ptr<MineralData> data) override;
  void SetupMineral() override;
  void Harvest(Collider& other) override;
  void OutHarvest(Collider& other) override;
  /// Deals the damage of its tool, whatever is passed.
  void OnHarvest(float damage) override;
  void OnAIHarvest(float damage, AIWorker& worker) override;
  void HideStages() override;

  bool IsStanding() const { return mineralData->hp > 0; }
  /// Its tool is unlocked, with nothing shown or wielded.
  bool HasToolAtHand() const;
  /// Puts the tool into the player's hand or, when it is locked, into the player's bubble.
  bool CheckTool();

 protected:
  explicit MineralBig(const MineralKind& mineralKind) : Mineral(mineralKind) {}

  void Restock() override;
  bool IsStoodOn() const override;
  /// The sound, the save and the effects that follow every hit.
  virtual void AfterHit(bool isByPlayer);
  /// Follows each of the player's drops; true when it has dropped something more. `isOwed` is set
  /// at the growth's last drop when the hit has brought nothing more so far.
  virtual bool DropExtra(bool /*isOwed*/) { return false; }

  Stage StageByLimits() const { return StageFor(hpStage, hpStage2); }
  Stage StageByThirds() const { return StageFor(maxHp * 2 / 3, maxHp / 3); }
  /// Shows the stage, with the obstacle unless it is the empty one.
  void Show(Stage stage);

 private:
  /// The items that one hit has earned.
  struct Batch {
    int size = 0;
    /// It uses up the growth.
    bool isFinal = false;
  };

  Batch Earn(float damage);
  /// What is left of a final batch shrinks when an earlier batch is booked.
  int SizeOf(const Batch& batch) const;
  void Book(const Batch& batch);
  Routine TakeItem(float damage);
  Routine TakeItemAI(float damage, Ref<AIWorker> worker);

  Stage StageFor(float damagedAt, float heavilyDamagedAt) const;
  void ShowDamage(Stage stage);
  void CountOnEmpty() { StartCount(); }
  void ShowLockedTool();

  /// Damage that has not yet become an item.
  float damageTaken_ = 0;
  /// The items of this growth so far.
  int valueTaken_ = 0;
  double nextHintTime_ = 0;
};

}  // namespace game
