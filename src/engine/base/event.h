#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

/// A function to be called later, for as long as its owner exists: `{*this, [this] { Pay(); }}`.
/// Calling an empty or orphaned callback does nothing; an exception in it is reported and stops
/// there.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Referable& owner, std::function<void(Args...)> action)
      : owner_(owner), action_(std::move(action)) {}

  explicit operator bool() const { return owner_ && action_; }
  bool IsOwnedBy(const Referable& owner) const { return owner_ == &owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    // The action may overwrite or destroy this callback, so a copy is run.
    Guard("callback", [&, action = action_] { action(std::forward<Args>(args)...); });
  }

  /// Lets an exception through, for a caller that has a rule of its own for it.
  void CallUnguarded(Args... args) const {
    if (const auto action = action_; *this) action(std::forward<Args>(args)...);
  }

 private:
  Ref<const Referable> owner_;
  std::function<void(Args...)> action_;
};

/// Calls its listeners in the order in which they were added. A listener added during a call waits
/// for the next one; one that is removed or loses its owner during a call is not reached.
template <class... Args>
class Event {
 public:
  void AddListener(const Referable& owner, std::function<void(Args...)> action) {
    AddListener(Callback<Args...>(owner, std::move(action)));
  }
  void AddListener(Callback<Args...> callback) {
    std::erase_if(listeners_, [](const Listener& listener) { return !*listener; });
    listeners_.push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
  }
  void RemoveListeners(const Referable& owner) {
    for (const Listener& listener : listeners_) {
      if (listener->IsOwnedBy(owner)) *listener = {};
    }
  }
  void RemoveAllListeners() {
    for (const Listener& listener : listeners_) *listener = {};
  }

  void operator()(Args... args) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) (*listener)(args...);
  }
  /// An exception ends the call and reaches the caller.
  void CallUnguarded(Args... args) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener->CallUnguarded(args...);
  }

 private:
  using Listener = std::shared_ptr<Callback<Args...>>;
  std::vector<Listener> listeners_;
};

}  // namespace engine
