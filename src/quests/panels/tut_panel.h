#pragma once

#include "core/save/items_data.h"

namespace engine {
class RectTransform;
}

namespace game {

class AiBuildingPanel;
class InfoEquipmentPanel;
class InventoryPanel;
class PanelManageWorker;

/// Covers the screen but for one control, and takes the player through a window press by press.
/// It closes itself when the control that it should point at is not there.
class TutPanel : public Component {
 public:
  Ref<SceneObject> hand;
  Ref<RectTransform> highlight;
  /// Lies over the highlighted control and is pressed in its place.
  Ref<Button> fakeButton;
  /// The step, from 0.
  int index = 0;

  /// Shows the current step after a moment.
  void SetupPanel();
  void OnclickTut();
  void MoveHighlight(const SceneObject& to, Vec2 size);

 protected:
  struct Spot {
    /// None ends the panel.
    const SceneObject* control = nullptr;
    Vec2 size{200, 200};
  };

  virtual Spot FindSpot() const = 0;
  /// Does what the highlighted control would, and moves `index` on.
  virtual void Press() = 0;

 private:
  void Start() override { SetupPanel(); }
  Routine ShowStep();
};

/// The last two steps of both villager lessons: choose the resource, then close the window.
class TutPanelWorker : public TutPanel {
 public:
  Ref<AiBuildingPanel> aiBuildingPanel;

 protected:
  Spot RowSpot(ItemType type) const;
  Spot CloseSpot() const;
  void Assign(ItemType type);
  void Close();
};

/// Sends the first villager for wood.
class TutPanelFirstAI : public TutPanelWorker {
 private:
  Spot FindSpot() const override;
  void Press() override;
};

/// Moves a villager to stone, from the list of villagers.
class TutPanelAiBuilding : public TutPanelWorker {
 public:
  Ref<PanelManageWorker> panelManageWorker;

 private:
  Spot FindSpot() const override;
  void Press() override;
};

/// Puts on the first weapon.
class TutPanelEquipment : public TutPanel {
 public:
  Ref<InventoryPanel> inventoryPanel;
  Ref<InfoEquipmentPanel> panelUnequip;

 private:
  Spot FindSpot() const override;
  void Press() override;
};

}  // namespace game
