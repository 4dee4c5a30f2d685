#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Tells whether an object still exists. Copies share one cell; main loop only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : cell_(other.cell_) {
    if (cell_) ++cell_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~Lifeline() {
    if (cell_) Release();
  }

  bool IsAlive() const { return cell_ && cell_->isAlive; }

 private:
  friend class Referable;
  struct Cell {
    int holders = 1;
    bool isAlive = true;
  };

  void Release();

  Cell* cell_ = nullptr;
};

/// The base of everything that a `Ref` can point to.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { Expire(); }

  const Lifeline& Life() const { return life_; }

 protected:
  /// Empties every reference ahead of the destructor.
  void Expire() { life_.cell_->isAlive = false; }

 private:
  Lifeline life_;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak reference: it reads as empty once its target is gone, and following an empty one throws.
/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : target_(target), life_(target ? target->Life() : Lifeline()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : target_(&target), life_(target.Life()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.IsAlive()) ThrowEmptyRef();
    return target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Lifeline life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
