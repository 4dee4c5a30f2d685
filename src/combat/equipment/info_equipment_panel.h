#pragma once

#include <memory>
#include <string_view>

#include "core/save/equipment_data.h"
#include "core/ui/ui_window.h"

namespace game {

struct EquipmentScriptableObj;

/// Shows one piece, and lets the player put it on, take it off and upgrade it.
class InfoEquipmentPanel : public UIWindow {
 public:
  std::shared_ptr<EquipmentData> equipmentData;
  /// The piece is worn. It is read from the save, so that two windows cannot disagree.
  bool isEquip = false;
  /// Shown only for a carried piece.
  Ref<SceneObject> equipImg;
  Ref<Image> equipmentImg;
  Ref<Image> tierImg;
  Ref<Image> tierBackImg;
  Ref<Image> blueprintImg;
  Ref<Label> nametxt;
  Ref<Label> tiertxt;
  Ref<Label> leveltxt;
  Ref<Label> atktxt;
  Ref<Label> hptxt;
  Ref<Label> commontxt;
  Ref<Label> raretxt;
  Ref<Label> epictxt;
  Ref<Label> legendtxt;
  Ref<Label> mythictxt;
  /// The cost in blueprints.
  Ref<Label> ticketxt;
  Ref<Label> cointxt;
  Ref<Label> equiptxt;
  Ref<Button> equipBtn;
  /// Grey while no upgrade can be paid.
  std::vector<Ref<Image>> upgradeFaces;

  void SetupPanel(std::shared_ptr<EquipmentData> record);
  /// Puts a carried piece on, or takes a worn one off.
  void Equip();
  bool CheckIfCanUpgrade() const;
  void Upgrade();
  /// Upgrades as far as the player can pay and the cost tables reach.
  void UpgradeMax();

  void UpdateBtn() override;
  void Hide() override;

 private:
  void ShowStats(const EquipmentScriptableObj& definition);
  void ShowTier();
  void ShowCost(const EquipmentScriptableObj& definition);
  void ShowWearing();
  bool CanPayStep() const;
  void PayStep(std::string_view reason);

  bool hasUpgraded_ = false;
};

}  // namespace game
