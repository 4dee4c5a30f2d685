/*
 * Drives two villager lessons that end alike: pick a resource row, then close the window. The
 * first-villager lesson does this at index 0 and 1; the other opens the window from the villager
 * list first, so the same steps fall on 1 and 2. FindRow looks the row up afresh for both the
 * highlight and the press.
 */
#include "core/messages/message_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "quests/panels/tut_panel.h"
#include "world/workers/ai_building_panel.h"
#include "world/workers/ai_worker.h"
#include "world/workers/panel_manage_worker.h"

namespace game {

namespace {

constexpr Vec2 kCloseSize{150, 150};

ItemSelect* FindRow(const Ref<AiBuildingPanel>& window, ItemType type) {
  if (!window) return nullptr;
  for (const Ref<ItemSelect>& row : window->itemsSelectActive) {
    if (row->mineralSelection->itemType == type) return row.Get();
  }
  return nullptr;
}

}  // namespace

TutPanel::Spot TutPanelWorker::RowSpot(ItemType type) const {
  const ItemSelect* row = FindRow(aiBuildingPanel, type);
  return {row ? &row->icon->Object() : nullptr};
}

TutPanel::Spot TutPanelWorker::CloseSpot() const {
  return {aiBuildingPanel ? &aiBuildingPanel->closeBtn->Object() : nullptr, kCloseSize};
}

void TutPanelWorker::Assign(ItemType type) {
  // The row must exist: OnclickTut calls Press only when FindSpot, through RowSpot with the same
  // type, has just found it.
  ItemSelect& row = *FindRow(aiBuildingPanel, type);
  // A tap on the chosen row would take the worker off it.
  if (!row.ischoosing) row.ChooseItem();
  Send(KyrMessageType::OnUpdateManageAi);
  row.UpdateUI();
}

void TutPanelWorker::Close() {
  aiBuildingPanel->Hide();
  Object().Destroy();
}

// No step of this lesson opens the window, so aiBuildingPanel must be set before ShowStep first
// looks, or the panel destroys itself.
TutPanel::Spot TutPanelFirstAI::FindSpot() const {
  return index == 0 ? RowSpot(ItemType::Wood) : CloseSpot();
}

void TutPanelFirstAI::Press() {
  if (index++ == 0) {
    Assign(ItemType::Wood);
  } else {
    Close();
  }
}

TutPanel::Spot TutPanelAiBuilding::FindSpot() const {
  if (index > 0) return index == 1 ? RowSpot(ItemType::Rock) : CloseSpot();
  if (!panelManageWorker || panelManageWorker->villagerItems.empty()) return {};
  return {&panelManageWorker->villagerItems.front()->btnSwitch->Object()};
}

void TutPanelAiBuilding::Press() {
  switch (index++) {
    case 0:
      // The later steps reach their row and close button only through the window kept here.
      aiBuildingPanel = AiBuildingPanel::OpenOver(
          *panelManageWorker->villagerItems.front()->aiWorker, *panelManageWorker);
      break;
    case 1: Assign(ItemType::Rock); break;
    default: Close();
  }
}

}  // namespace game
