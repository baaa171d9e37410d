#pragma once

#include <optional>

namespace engine {

/// Puts every Static back to its start, newest first. A World does this as it ends.
void ResetStatics();

namespace detail {
void ResetLater(void* variable, void (*reset)(void*));
}

/// Process-wide state of the main thread: made on first use, gone when the app "restarts".
///
///     static inline Static<bool> showGuide;
///     *showGuide = true;
template <class T>
class Static {
 public:
  constexpr Static() = default;
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;

  T& operator*() {
    if (!value) {
      value.emplace();
      detail::ResetLater(this, [](void* self) { static_cast<Static*>(self)->value.reset(); });
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  std::optional<T> value;
};

}  // namespace engine
