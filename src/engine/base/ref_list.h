#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// An ordered set of weak references, from which destroyed members drop out by themselves.
template <class T>
class RefList {
 public:
  /// Appends `member` unless it is there already.
  void Add(T& member) {
    std::erase_if(members_, [](const Ref<T>& ref) { return !ref; });
    if (!Contains(member)) members_.emplace_back(member);
  }
  void Remove(const T& member) {
    std::erase_if(members_, [&member](const Ref<T>& ref) { return ref == &member; });
  }
  void Clear() { members_.clear(); }

  bool Contains(const T& member) const {
    return Find([&member](const T& other) { return &other == &member; }) != nullptr;
  }
  bool IsEmpty() const {
    return Find([](const T&) { return true; }) == nullptr;
  }

  /// The first member that passes `test`, which must leave the list as it is.
  template <class Test>
  T* Find(Test test) const {
    for (const Ref<T>& member : members_) {
      if (member && test(*member)) return member.Get();
    }
    return nullptr;
  }

  /// The members of this moment; the list may change while the result is walked.
  std::vector<T*> All() const {
    std::vector<T*> living;
    for (const Ref<T>& member : members_) {
      if (member) living.push_back(member.Get());
    }
    return living;
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace engine
