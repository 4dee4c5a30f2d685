#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

/// The objects of one kind by id, in the order in which they registered. An object has an `id`, a
/// record that it shares with the save, and an `Init` that adopts the saved one.
template <class T, class Record>
class Registry {
 public:
  using SharedRecord = std::shared_ptr<Record>;

  /// Writes the object's id into its own record. The first object with an id keeps it.
  template <class Member>
  void Add(Member& object, const SharedRecord& ownRecord) {
    if (!indexById_.emplace(object.id, entries_.size()).second) return;
    ownRecord->id = object.id;
    Callback<SharedRecord> init;
    if constexpr (requires { object.Init(ownRecord); }) {
      init = {object, [&object](SharedRecord saved) { object.Init(std::move(saved)); }};
    }
    entries_.push_back({object, ownRecord, std::move(init)});
  }

  /// None when no object has that id.
  T* Find(std::string_view id) const {
    const Entry* entry = FindEntry(id);
    return entry ? entry->object.Get() : nullptr;
  }

  std::vector<T*> All() const {
    std::vector<T*> objects;
    for (const Entry& entry : entries_) {
      if (entry.object) objects.push_back(entry.object.Get());
    }
    return objects;
  }

  /// Hands each saved record to the object of its id; a record without one stays as it is.
  void Prepare(std::vector<SharedRecord>& saved, bool appendsMissing) const {
    if (appendsMissing) AppendMissing(saved);
    for (const SharedRecord& record : std::vector(saved)) {
      if (const Entry* entry = FindEntry(record->id)) entry->init(record);
    }
  }

 private:
  struct Entry {
    Ref<T> object;
    SharedRecord ownRecord;
    Callback<SharedRecord> init;
  };

  const Entry* FindEntry(std::string_view id) const {
    const auto found = indexById_.find(id);
    return found == indexById_.end() ? nullptr : &entries_[found->second];
  }

  void AppendMissing(std::vector<SharedRecord>& saved) const {
    std::set<std::string_view> savedIds;
    for (const SharedRecord& record : saved) savedIds.insert(record->id);
    for (const Entry& entry : entries_) {
      if (!savedIds.contains(entry.ownRecord->id)) saved.push_back(entry.ownRecord);
    }
  }

  std::vector<Entry> entries_;
  std::map<std::string, std::size_t, std::less<>> indexById_;
};

}  // namespace game
