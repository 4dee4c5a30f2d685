#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_window.h"

namespace game {

class PriceButton;
struct UpgradeKind;

/// One row of the main house's list. It hides itself when the player does not have its subject.
class UpgradeItem : public Component {
 public:
  /// The price from `maxcostLv` on.
  static constexpr int kTopPrice = 50'000;

  explicit UpgradeItem(const UpgradeKind& kind) : kind_(kind) {}

  /// Takes the parameters "from" and "to".
  Ref<Label> infotxt;
  /// The name of the subject, which takes the parameter "level".
  Ref<Label> leveltxt;
  Ref<PriceButton> upgradeBtn;
  /// Marks the row that a quest asks for; may be left out.
  Ref<SceneObject> highligtBg;

  int baseCost = 0;
  int costPerLevel = 0;
  int maxcostLv = 0;
  float baseStat = 0;
  float statPerLevel = 0;
  /// A copy of the saved level; the row shows one more.
  int level = 0;

  void SetupUpgrades();
  void OnClickUpgrade();
  void Upgrade();
  int GetPrice() const;
  double GetStat(double atLevel) const;
  /// Shows the level, the gain, the price and whether the player can pay it.
  void UpdateBtn();
  /// Offers to make up the missing coins with gems.
  void SucggestGem();

 private:
  void OnEnable() override;
  void OnDisable() override;

  const UpgradeKind& kind_;
};

/// Points at the row on its object while a quest asks for that upgrade.
class UpgradeTutorial : public Component {
 public:
  std::string tutId;
  Ref<SceneObject> tutHand;

 private:
  void OnEnable() override;
  Routine PointLater();
  void Point(UpgradeItem& row);
};

class MainHouseWindow : public UIWindow {
 public:
  /// Names the house whose button opened the list.
  Ref<Label> title;
  /// The parent of the rows.
  Ref<SceneObject> content;
  std::vector<Ref<UpgradeItem>> upgradeItems;

  void SetupWindow() {}
  void UpdateBtn() override;

 private:
  void Awake() override;
};

}  // namespace game
