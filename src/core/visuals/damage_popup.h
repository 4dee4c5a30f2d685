#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

/// A number that jumps up from a hit and fades.
class DamagePopup : public Component {
 public:
  Ref<Label> textMesh;

  static DamagePopup& Create(Vec2 position, int damageAmount, bool isCriticalHit, bool isHitPlayer);

  virtual void Setup(int damageAmount, bool isCriticalHit, bool isHitPlayer);
  /// Shows "+amount".
  void Setup(int amount);

 protected:
  /// The rates are for a second.
  struct Flight {
    float growth;
    /// It grows while more than this is left of the jump.
    float growsUntil;
    float shrinkage;
    float fade;
  };

  virtual void FlyTxt();
  void Fly(const Flight& flight);

 private:
  void Update() override { FlyTxt(); }
  void Launch(std::string text, Color color, Vec2 speed);

  float disappearTimer_ = 0;
  Vec2 moveVector_{0, 0};
};

/// A number that rises over the player as items reach the bag.
class AmountPopup : public DamagePopup {
 public:
  static AmountPopup& CreateAmountPopup(Vec2 position, int amountValue);

 private:
  void FlyTxt() override;
};

}  // namespace game
