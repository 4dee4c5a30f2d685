#pragma once

#include <vector>

#include "core/ui/ui_window.h"

namespace engine {
class GridLayout;
}

namespace game {

class EquipSlot;
class UnequipSlot;

/// Shows what the player wears, and what he carries: pieces or blueprints.
class InventoryPanel : public UIWindow {
 public:
  Ref<GridLayout> grid;
  /// Serves for empty cells too.
  Template pieceCell;
  Template blueprintCell;
  std::vector<Ref<EquipSlot>> equipSlots;
  Ref<Label> playerlvtxt;
  Ref<Label> playeratktxt;
  Ref<Label> playerhptxt;
  Ref<Label> sorttxt;
  Ref<Label> materialtxt;
  Ref<Slider> sliderLv;
  bool isshowBlueprint = false;
  /// 0 by type, 1 by level, 2 by power.
  int sort = 0;

  void SetupPanel();
  void BtnSort();
  /// Switches the grid between pieces and blueprints.
  void BtnMaterial();
  /// The cell of the first carried piece; none while the grid shows no piece.
  UnequipSlot* FirstPiece() const;

  void Handle(const Message& message) override;
  void Hide() override;

 private:
  void OnShow() override;
  void SortInventory();
  void SetupEquip();
  void SetupUnequip();
  void SetupBlueprint();
  void UpdatePlayerInfo();
  void BeginGrid(bool showsBlueprints);
  /// Pads the `filled` cells with empty ones.
  void FillRow(std::size_t filled);
};

}  // namespace game
