#pragma once

#include "world/buildings/building.h"

namespace game {

enum class MissionCraft { Axe, Pickaxe, Sword, Scythe, Shovel };

/// The forge, where coins become tools. The pending craft is not saved: the quest that asks for it
/// sets it at every level start. What has been paid is kept in the tool's record.
class MissionHouse : public Building {
 public:
  /// The display of the pending craft, and its parts.
  Ref<SceneObject> uiCreateTool;
  Ref<Image> iconTool;
  Ref<Image> fill;
  Ref<Label> txtCoinLeft;

  /// A craft is pending.
  bool isWorking = false;
  MissionCraft toolCraft = MissionCraft::Axe;
  double coinRequire = 0;

  void Init(std::shared_ptr<BuildingData> data) override;
  /// Opens the main house's list of upgrades, with its tools, under the forge's own name.
  void UpgradeBtn() override;
  void OnTriggerAppear() override;
  void OnPlayerEnter(Collider& other) override;
  void OnPlayerExit(Collider& other) override;
  void CheckIfEnough() override;

  /// Makes `craft` the pending one and shows it, unless the player has that tool already.
  void SetCraft(MissionCraft craft, double price);
  void OnGive(PlayerController& player);
  bool CheckCanGive(const PlayerController& player) const;
  void UpdateFill();
  void ClaimCraft();
  /// Gives the home screen its equipment button.
  static void CheckBtn();

 private:
  Routine PayForCraft(Ref<PlayerController> player);
  void PayStep();
  void CompleteCraft();
  static void HandOverSword();
};

}  // namespace game
