#include "core/save/player_storage.h"

namespace game {

void MineralData::Describe(Fields& field) {
  field("id", id);
  field("pos", pos);
  field("timeReset", timeReset);
  field("hp", hp);
}

void BuildingData::Describe(Fields& field) {
  field("id", id);
  field("pos", pos);
  field("level", level);
  field("itemsDatas", itemsDatas);
  field("itemsDatasExchange", itemsDatasExchange);
  field("generateValue", generateValue);
  field("isAppear", isAppear);
  field("timeReset", timeReset);
  field("listItemRequire", listItemRequire);
}

void ListItemData::Describe(Fields& field) { field("list", list); }

void ListItemDataList::Describe(Fields& field) { field("list", list); }

void ShipData::Describe(Fields& field) {
  field("id", id);
  field("pos", pos);
  field("level", level);
  field("itemsDatas", itemsDatas);
  field("isAppear", isAppear);
  field("timeReset", timeReset);
  field("listItemRequire", listItemRequire);
}

void GroupCloudData::Describe(Fields& field) {
  field("id", id);
  field("pos", pos);
  field("isUnlock", isUnlock);
  field("listItemRequire", listItemRequire);
  field("coinReceive", coinReceive);
}

void AIWorkerData::Describe(Fields& field) {
  field("id", id);
  field("pos", pos);
  field("itemsData", itemsData);
  field("listItemsData", listItemsData);
  field("isAppear", isAppear);
  field("isChoosedItem", isChoosedItem);
}

void EnemyData::Describe(Fields& field) {
  field("id", id);
  field("pos", pos);
  field("hp", hp);
  field("timeReset", timeReset);
}

void MineralSelection::Describe(Fields& field) {
  field("itemType", itemType);
  field("minerals", minerals);
  field("aiSelected", aiSelected);
}

void PlayerStorage::Describe(Fields& field) {
  field("minerals", minerals);
  field("buildings", buildings);
  field("ships", ships);
  field("clouds", clouds);
  field("aIWorkers", aIWorkers);
  field("enemies", enemies);
  field("mineralSelections", mineralSelections);
}

}  // namespace game
