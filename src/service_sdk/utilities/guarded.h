#pragma once

#include <mutex>
#include <utility>

namespace service_sdk {

/// A value that several threads read and write.
template <class T>
class Guarded {
 public:
  T Get() const {
    return With([](const T& value) { return value; });
  }
  /// Returns the value that it replaces.
  T Exchange(T next) {
    return With([&next](T& value) { return std::exchange(value, std::move(next)); });
  }

  template <class Use>
  auto With(Use use) {
    const std::lock_guard lock(mutex_);
    return use(value_);
  }
  template <class Use>
  auto With(Use use) const {
    const std::lock_guard lock(mutex_);
    return use(value_);
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};

}  // namespace service_sdk
