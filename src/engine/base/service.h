#pragma once

namespace engine {

namespace detail {
template <class T>
inline T* service = nullptr;

void OnServicesEnd(void (*destroy)());
/// Destroys the services, the youngest first.
void EndServices();
}  // namespace detail

/// The running application's one `T`: made on first use and destroyed with the application, after
/// every scene object. State that would otherwise be static lives here, so that the next
/// application in the same process starts clean. Main loop only.
template <class T>
T& Service() {
  if (!detail::service<T>) {
    detail::service<T> = new T();
    detail::OnServicesEnd([] {
      delete detail::service<T>;
      detail::service<T> = nullptr;
    });
  }
  return *detail::service<T>;
}

}  // namespace engine
