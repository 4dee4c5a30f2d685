/*
 * Copies reward chests and maps quests and chests to their save keys.
 */
#include "core/save/quest_data.h"

namespace game {

ChestData ChestData::Copy() const {
  ChestData copy = *this;
  // The multiplier comes from a newly made chest, so it follows the default in the declaration: a
  // chest with 10 yields a copy with 5. The other fields, `collected` and `quests` included, are
  // carried over.
  copy.mulValue = ChestData().mulValue;
  return copy;
}

void QuestData::Describe(Fields& field) {
  field("id", id);
  field("isunlock", isunlock);
  field("isComplete", isComplete);
  field("isClaim", isClaim);
  field("isShowStory", isShowStory);
  field("isEventStoryPlayed", isEventStoryPlayed);
  field("countRequires", countRequires);
}

void ChestData::Describe(Fields& field) {
  field("collected", collected);
  field("ismultiply", ismultiply);
  field("mulValue", mulValue);
  field("coinValue", coinValue);
  field("gemValue", gemValue);
  field("expValue", expValue);
  field("hpValue", hpValue);
  field("equipments", equipments);
  field("blueprints", blueprints);
}

}  // namespace game
