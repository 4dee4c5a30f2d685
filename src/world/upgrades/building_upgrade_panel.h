#pragma once

#include "core/ui/ui_window.h"

namespace game {

class Building;
class PriceButton;

/// The price of the next level: `base` and `perLevel` more for each level, up to `kMaxPrice`.
struct UpgradePrice {
  static constexpr double kMaxPrice = 50'000;

  double base;
  double perLevel;

  double At(int level) const { return std::min(base + perLevel * std::max(level, 0), kMaxPrice); }
};

/// What the windows of all buildings of one family share.
struct UpgradeRule {
  int (*capacityAt)(double level);
  UpgradePrice price;
};

/// The window in which one building's capacity is raised for coins, level by level.
class BuildingUpgradePanel : public UIWindow {
 public:
  Ref<Label> txtlv;
  Ref<Label> txtinfo;
  Ref<PriceButton> upgradeButton;

  void SetupPanel(Building& building);
  void UpdateText();
  double GetStat(double level) const { return rule_.capacityAt(level); }
  double GetPrice() const;
  /// Pays and raises the level, or offers to make up for missing coins with gems.
  void UpgradeBtn();
  void UpdateBtn() override;

 protected:
  /// What a new level does to the building, besides raising its capacity. It runs without the
  /// window, which may have closed by the time that the level is paid for with gems.
  using LevelEffect = void (*)(Building& building);

  /// `coinReason` is for analytics.
  BuildingUpgradePanel(const UpgradeRule& rule, const char* coinReason, LevelEffect onRaised)
      : rule_(rule), coinReason_(coinReason), onRaised_(onRaised) {}

 private:
  UpgradeRule rule_;
  const char* coinReason_;
  LevelEffect onRaised_;
  Ref<Building> building_;
};

}  // namespace game
