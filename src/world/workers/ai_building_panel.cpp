/*
 * Lets the player choose what one worker gathers, with a tile for each saved selection. A tap
 * reaches ItemSelect, which updates the selection's list of workers and the worker's list of
 * minerals, and then raises an event on which the panel assigns or releases him. OnUpdateTxtItem
 * keeps the tiles in step by clearing their marks and redrawing their counts. Tiles are created
 * once and set up again for whichever worker the panel shows.
 */
#include "world/workers/ai_building_panel.h"

#include <fmt/core.h>

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "quests/panels/tut_panel.h"
#include "quests/quest_controller.h"
#include "world/workers/ai_worker.h"
#include "world/workers/gathering.h"

namespace game {

void ItemSelect::OnEnable() { Subscribe(*this, {KyrMessageType::OnUpdateTxtItem}); }

void ItemSelect::OnDisable() { Unsubscribe(*this); }

void ItemSelect::Handle(const Message& message) {
  // A tile listens from the moment it is enabled, which may be before SetupItem has given it a
  // selection.
  if (message.type != KyrMessageType::OnUpdateTxtItem || !mineralSelection) return;
  ischoosing = false;
  UpdateUI();
}

void ItemSelect::SetupItem(MineralSelection& selection) {
  mineralSelection = &selection;
  LoadIcon(*icon, NameOf(selection.itemType));
  const AIWorkerData& record = *aiWorker->aIWorkerData;
  // The type alone is not enough: a worker who was taken off keeps the type of his last load, and
  // just the flag is cleared.
  ischoosing = record.isChoosedItem && record.itemsData.type == selection.itemType;
  UpdateUI();
}

void ItemSelect::UpdateUI() {
  valuetxt->SetText(fmt::format("{}/3", mineralSelection->aiSelected.size()));
  SetActive(darkIcon, ischoosing);
  SetActive(lightIcon, !ischoosing);
}

void ItemSelect::ChooseItem() {
  // Comes first in both cases, so that a worker who changes from one kind to another is not
  // counted in both.
  aiWorker->LeaveSelections();
  if (ischoosing) {
    Remove();
  } else {
    Choose();
  }
  Send(KyrMessageType::OnUpdateManageAi);
  UpdateUI();
}

void ItemSelect::Choose() {
  // The handler clears the mark of every listening tile, this one included, so the message has to
  // go out before the mark is set.
  Send(KyrMessageType::OnUpdateTxtItem);
  ischoosing = true;
  mineralSelection->aiSelected.push_back(aiWorker->aIWorkerData);
  // Filled before onChoose, whose listener sends the worker to look for work among these minerals.
  aiWorker->SelectMinerals(*mineralSelection);
  onChoose(*mineralSelection);
}

void ItemSelect::Remove() {
  ischoosing = false;
  aiWorker->listMineral.clear();
  onRemove(*mineralSelection);
}

AiBuildingPanel& AiBuildingPanel::Open(AIWorker& worker) {
  auto& panel = OpenWindow(&PanelManager::aiBuildingPanel).Get<AiBuildingPanel>();
  panel.aiWorker = worker;
  panel.SetupPanel();
  return panel;
}

AiBuildingPanel& AiBuildingPanel::OpenOver(AIWorker& worker, UIWindow& from) {
  AiBuildingPanel& panel = Open(worker);
  // Two frames one above the other would show both titles and both close buttons.
  panel.opener = from.Object();
  from.Object().SetActive(false);
  return panel;
}

void AiBuildingPanel::OnDestroy() {
  // The opener may have been destroyed while this window covered it.
  if (opener && !opener->IsDoomed()) opener->SetActive(true);
}

int AiBuildingPanel::CountChoices() {
  const auto& selections = Saved().playerStorage.mineralSelections;
  // The same test decides in SetupPanel which tiles are shown, so the two agree.
  return static_cast<int>(std::count_if(selections.begin(), selections.end(), IsOpenToWorkers));
}

void AiBuildingPanel::OnShow() {
  UIWindow::OnShow();
  SetupPanel();
  CheckTutPanel();
}

void AiBuildingPanel::SetupPanel() {
  ava->sprite = aiWorker->workerAva;
  nametxt->SetTerm(aiWorker->ainame);
  itemsSelectActive.clear();
  std::vector<MineralSelection>& selections = Saved().playerStorage.mineralSelections;
  for (std::size_t i = 0; i < selections.size(); ++i) {
    if (i == itemsSelect.size()) AddTile(selections[i].itemType);
    ItemSelect& tile = *itemsSelect[i];
    tile.Object().SetActive(IsOpenToWorkers(selections[i]));
    // Hidden tiles keep their place, so that tile and selection go on sharing an index, but they
    // stay out of the active list.
    if (!tile.Object().IsActiveSelf()) continue;
    itemsSelectActive.emplace_back(tile);
    tile.aiWorker = aiWorker;
    tile.SetupItem(selections[i]);
  }
}

void AiBuildingPanel::AddTile(ItemType type) {
  const std::string name(NameOf(type));
  auto& tile = content->Instantiate(name, itemSelectTemplate).Get<ItemSelect>();
  // Attached at creation and not in SetupPanel, which reuses the tiles; repeated there, one tap
  // would be handled several times.
  tile.onChoose.AddListener(*this, [this](MineralSelection& chosen) { OnChoose(chosen); });
  tile.onRemove.AddListener(*this, [this](MineralSelection& left) { OnRemove(left); });
  itemsSelect.emplace_back(tile);
}

void AiBuildingPanel::CheckTutPanel() {
  const QuestData* quest = SavedPlayer().FindQuest("q_si_wood");
  // The lesson appears just while its quest is open: unlocked and not yet complete.
  if (!quest || !quest->isunlock || quest->isComplete) return;
  PanelManager& panels = PanelManager::Instance();
  SceneObject& lesson = panels.CreatePanel(panels.tutPanelFirstAI, *panels.tutPanelContainer);
  lesson.Get<TutPanelFirstAI>().aiBuildingPanel = this;
}

void AiBuildingPanel::OnChoose(const MineralSelection& selection) {
  // Assigned before the quests are checked, so that whatever a completed quest sets off finds him
  // at his new task.
  aiWorker->Assign(selection.itemType);
  if (selection.itemType == ItemType::Apple) Quests().CheckQuest("q_si_apple");
  if (selection.itemType == ItemType::Rock) Quests().CheckQuest("q_si_stone");
  if (selection.itemType == ItemType::Wood) Quests().CheckQuest("q_si_wood");
}

void AiBuildingPanel::OnRemove(const MineralSelection& /*selection*/) {
  aiWorker->OnRemoveWorking();
}

}  // namespace game
