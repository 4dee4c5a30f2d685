#include "core/save/player_storage.h"

#include <unordered_map>

#include "engine/base/service.h"

namespace game {
namespace {

/// A list of resources' records as it was last written: a copy of each record, the JSON of the
/// whole list, and where each record's JSON ends in it.
struct WrittenList {
  std::vector<MineralData> records;
  std::vector<std::size_t> ends;
  std::string json;
};

/// Looked up by the list's address. A record's JSON follows from its fields alone, so comparing
/// each with its copy makes that sound for an address that a newer list has taken over.
struct WrittenLists {
  /// Beyond this many the lists long gone are forgotten.
  static constexpr std::size_t kMostKept = 1'000;
  /// How many records ahead of the one compared the next are fetched from memory. The records lie
  /// all over the heap, and waiting for each in turn is most of the time that a list takes.
  static constexpr std::size_t kFetchedAhead = 8;

  std::unordered_map<const MineralList*, WrittenList> lists;
  /// The room in which the next list's JSON is written.
  std::string spare;
};

}  // namespace

void MineralData::Describe(Fields& field) {
  field("id", id);
  field("pos", pos);
  field("timeReset", timeReset);
  field("hp", hp);
}

void MineralList::WriteTo(JsonWriter& writer) const {
  WrittenLists& written = Service<WrittenLists>();
  if (written.lists.size() > WrittenLists::kMostKept) written.lists.clear();
  WrittenList& last = written.lists[this];
  const std::size_t known = std::min(last.records.size(), size());
  last.records.resize(size());
  last.ends.resize(size());
  JsonWriter json(std::move(written.spare));
  json.BeginArray();
  const MineralData missing;
  // Where the last JSON of the record begins, past the bracket or the comma before it.
  std::size_t begin = 1;
  for (std::size_t i = 0; i < size(); ++i) {
    if (i + WrittenLists::kFetchedAhead < size()) {
      __builtin_prefetch((*this)[i + WrittenLists::kFetchedAhead].get());
    }
    const MineralData* address = (*this)[i].get();
    const MineralData& record = address ? *address : missing;
    const std::size_t end = i < known ? last.ends[i] : 0;
    if (i < known && last.records[i] == record) {
      json.Raw(std::string_view(last.json).substr(begin, end - begin));
    } else {
      WriteJson(json, record);
      last.records[i] = record;
    }
    begin = end + 1;
    last.ends[i] = json.Size();
  }
  json.EndArray();
  written.spare = std::exchange(last.json, json.Take());
  writer.Raw(last.json);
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
