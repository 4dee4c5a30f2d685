#pragma once

#include "player/resources/mineral.h"

namespace game {

/// A resource that is picked with one touch, for one item.
class MineralSmall : public Mineral {
 public:
  enum Stage : std::size_t { kRipe, kPicked };

  void SetupMineral() override;
  void Harvest(Collider& other) override;
  void OnAIHarvest(float damage, AIWorker& worker) override;

 protected:
  explicit MineralSmall(const MineralKind& mineralKind) : Mineral(mineralKind) { isSmall = true; }

  void Restock() override;

 private:
  /// Starts the regrowth, which saves; false when there is nothing to pick.
  bool Pick();
};

}  // namespace game
