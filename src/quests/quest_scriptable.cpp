/*
 * Carries a quest from progress reports to its claim, and reads the quest list from data. A
 * counted report passes through OpenRecord, raises a counter and, once the targets are met,
 * reaches Complete, which offers the reward or claims it at once through DoneMission. DoneMission
 * pays, marks the record and has the controller pick the next quest. Progress lives in the saved
 * records, not in these definitions.
 */
#include "quests/quest_scriptable.h"

#include <algorithm>
#include <utility>

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "quests/mission_ui.h"
#include "quests/quest_controller.h"
#include "quests/quest_log.h"
#include "quests/tutorials/tut_controller.h"

namespace game {

namespace {

bool IsCurrent(const QuestData& record) { return record.id == Quests().currentQuest->id; }

// Pairs each target with its counter: targets 3 and 5 with counters 3 and 4 are not met, since 4
// is below 5. An empty target list is met at once. The size test keeps std::equal from reading
// past the counters.
bool AreMet(const std::vector<double>& targets, const std::vector<double>& counters) {
  return counters.size() >= targets.size() &&
         std::equal(targets.begin(), targets.end(), counters.begin(), std::less_equal());
}

}  // namespace

void QuestScriptable::PrepareTut() const {
  for (const std::string& tutId : tutIds) TutController::Instance().PrepareTut(tutId);
}

void QuestScriptable::StartTut() const {
  for (const std::string& tutId : tutIds) TutController::Instance().StartTut(tutId);
}

void QuestScriptable::OnClickShowTut() const {
  for (const std::string& tutId : tutIds) TutController::Instance().OnClickShowTut(tutId);
}

QuestData* QuestScriptable::OpenRecord() const {
  QuestData* record = SavedPlayer().FindQuest(id);
  return record && (canCheckBeforeUnlock || IsCurrent(*record)) ? record : nullptr;
}

void QuestScriptable::CheckQuest(double value, int index) const {
  QuestData* record = OpenRecord();
  if (!record) return;
  // Without targets the value and index are ignored, and a single report completes the quest.
  if (!maxRequires.empty()) {
    if (index < 0 || std::cmp_greater_equal(index, record->countRequires.size())) return;
    record->countRequires[static_cast<std::size_t>(index)] += value;
  }
  if (AreMet(maxRequires, record->countRequires)) Complete(*record);
  UpdateUI();
}

void QuestScriptable::CheckQuest() const {
  if (QuestData* record = OpenRecord()) Complete(*record);
}

void QuestScriptable::Complete(QuestData& record) const {
  record.isComplete = true;
  // A quest finished ahead of its turn only keeps its mark; MakeCurrent offers the reward when the
  // list reaches it.
  if (!record.isunlock || !IsCurrent(record)) return;
  Quests().ShowCompleteQuest();
  if (dontNeedClaim) DoneMission();
}

void QuestScriptable::DoneMission() const {
  QuestData* record = SavedPlayer().FindQuest(id);
  if (!record || !record->isunlock || !record->isComplete || record->isClaim) return;
  Send(KyrMessageType::OnDoneQuest);
  Ads().ShowBanner();
  LogQuestFinish(*record);

  QuestController& quests = Quests();
  if (haveChest) quests.AwardChest(chestData);
  // Must come before GetCurrentQuest, which takes the first unclaimed record and would otherwise
  // pick this quest again.
  record->isClaim = true;
  quests.AwardExp();
  quests.GetCurrentQuest();
  // Saving comes last, so that the chest, the claim, the experience and the next quest's unlocking
  // go into the same save.
  Data().SaveData();
}

void QuestScriptable::UpdateUI() const {
  const QuestController& quests = Quests();
  if (quests.currentQuest->id != id || !quests.missionUI) return;
  quests.missionUI->UpdateProgress(*this, *quests.currentQuest);
}

void QuestScriptable::Describe(Fields& field) {
  field.Required("id", id);
  field("canCheckBeforeUnlock", canCheckBeforeUnlock);
  field("dontNeedClaim", dontNeedClaim);
  field.Required("tutIds", tutIds);
  field.Required("sprite", sprite);
  field("maxRequires", maxRequires);
  field.Check(std::ranges::all_of(maxRequires, [](double target) { return target >= 0; }),
              "a target is negative");

  std::optional<ChestData> chest;
  field("chestData", chest);
  haveChest = chest.has_value();
  if (chest) chestData = *chest;
  // Only a chest with coins comes back after a restart.
  field.Check(!haveChest || chestData.coinValue >= 1, "a chest holds at least one coin");
}

void QuestList::Describe(Fields& field) {
  field.Required("quests", quests);
  for (const QuestScriptable& quest : quests) {
    // The count includes the quest itself, so 1 means unique. FindScriptable stops at the first
    // match and would never reach a second quest with the same id.
    field.Check(std::ranges::count(quests, quest.id, &QuestScriptable::id) == 1,
                "two quests are called " + quest.id);
  }
}

}  // namespace game
