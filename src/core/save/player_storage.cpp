#include "core/save/player_storage.h"

#include <unordered_map>

#include "engine/base/service.h"

namespace game {
namespace {

/// A resource's record as it was last written, and the JSON written for it.
struct WrittenMineral {
  MineralData data;
  std::string json;
};

/// Looked up by the record's address. Comparing the whole record makes that sound for an address
/// that a newer record has taken over.
struct WrittenMinerals {
  /// Beyond this many the records of resources long gone are forgotten.
  static constexpr std::size_t kMostKept = 100'000;

  std::unordered_map<const MineralData*, WrittenMineral> records;
};

}  // namespace

void MineralData::Describe(Fields& field) {
  field("id", id);
  field("pos", pos);
  field("timeReset", timeReset);
  field("hp", hp);
}

void MineralData::WriteTo(JsonWriter& writer) const {
  auto& records = Service<WrittenMinerals>().records;
  if (records.size() > WrittenMinerals::kMostKept) records.clear();
  WrittenMineral& written = records[this];
  if (written.json.empty() || written.data != *this) {
    JsonWriter own(std::move(written.json));
    own.BeginObject();
    Fields fields(own);
    // Describing a record to a writer only reads it.
    const_cast<MineralData&>(*this).Describe(fields);
    own.EndObject();
    written.json = own.Take();
    written.data = *this;
  }
  writer.Raw(written.json);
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
