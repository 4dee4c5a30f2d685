#pragma once

#include "player/resources/mineral_big.h"
#include "player/resources/mineral_small.h"

namespace game {

/// A crop of several hits. It takes none before it has appeared, and after each one its field
/// thinks again about its advert.
class BigCrop : public MineralBig {
 public:
  void OnHarvest(float damage) override;
  void OnAIHarvest(float damage, AIWorker& worker) override;

 protected:
  using MineralBig::MineralBig;

 private:
  void AfterHit(bool isByPlayer) override;
};

/// The crops of the fields that have to be built.
using MineralBigLock = BigCrop;
using MineralSmallLock = MineralSmall;

struct Wheat : BigCrop {
  Wheat();

  void SetupMineral() override;
};

struct Apple : MineralBigLock {
  Apple();

  /// Only binds the record: the apple field sets its trees up once it stands.
  void Init(std::shared_ptr<MineralData> data) override {
    Mineral::Init(std::move(data));  // NOLINT(bugprone-parent-virtual-call)
  }
  void SetupMineral() override;
};

struct Tomato : MineralBigLock {
  Tomato();

  void SetupMineral() override;
};

class Potato : public MineralSmallLock {
 public:
  Potato();

  void PlayFx() override { PlayParticles(); }

 private:
  void Restock() override;
};

struct Carrot : MineralSmallLock {
  Carrot();
};

}  // namespace game
