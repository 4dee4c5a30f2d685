/*
 * Pairs the saved backpack records with the backpack definitions by id and tracks the one the
 * player wears. A handled message first adds missing records, then looks up the worn one again.
 * Equipping changes the saved flags, repeats that lookup and announces the new look.
 */
#include "combat/equipment/backpack_controller.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"

namespace game {
namespace {

template <class Test>
BackpackData* FindRecord(Test test) {
  std::vector<BackpackData>& records = SavedPlayer().backpackDatas;
  const auto match = std::find_if(records.begin(), records.end(), test);
  // Points into the saved vector, so it must not be kept across a push_back.
  return match == records.end() ? nullptr : &*match;
}

BackpackData* RecordOf(std::string_view id) {
  return FindRecord([id](const BackpackData& record) { return record.id == id; });
}

}  // namespace

void BackpackController::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnPrepareLevel, KyrMessageType::OnDonePrepareDungeon});
}

void BackpackController::OnDisable() { Unsubscribe(*this); }

void BackpackController::Handle(const Message& /*message*/) {
  PrepareLevel();
  CheckCurrentBackpack();
}

void BackpackController::PrepareLevel() {
  std::vector<BackpackData>& records = SavedPlayer().backpackDatas;
  // With 3 records and 5 definitions, those at index 3 and 4 are appended; existing records stay
  // as they are.
  while (records.size() < backpackScriptableObjs.size()) {
    records.push_back({.id = backpackScriptableObjs[records.size()].backpackData.id});
  }
}

const BackpackScriptableObj* BackpackController::CheckCurrentBackpack() {
  const BackpackData* worn =
      FindRecord([](const BackpackData& record) { return record.isEquip && record.isUnlock; });
  currentBackpack = nullptr;
  for (const BackpackScriptableObj& definition : backpackScriptableObjs) {
    if (worn && definition.backpackData.id == worn->id) return currentBackpack = &definition;
  }
  return nullptr;
}

void BackpackController::UnlockBackpack(std::string_view id) {
  if (BackpackData* record = RecordOf(id)) record->isUnlock = true;
}

void BackpackController::EquipBackpack(std::string_view id) {
  if (const BackpackData* chosen = RecordOf(id)) {
    // Comparing addresses sets one flag and clears the others in a single pass. An unknown id
    // leaves the flags alone.
    for (BackpackData& record : SavedPlayer().backpackDatas) record.isEquip = &record == chosen;
  }
  CheckCurrentBackpack();
  Send(KyrMessageType::OnUpdateCharacterSkin);
}

}  // namespace game
