#pragma once

#include "engine/base/static.h"
#include "engine/scene/ref.h"

namespace engine {

/// The one live component of its class, for `static inline Instance<Room> instance;`.
///
/// It tests false once that component is destroyed, but keeps it in memory until another takes its
/// place: the plain fields of a manager whose scene has gone stay readable through any reference.
template <class T>
class Instance {
 public:
  /// The first to claim the place keeps it for as long as it lives. True when `candidate` has it.
  bool Claim(T* candidate) {
    if (!*this) *holder = {candidate, candidate->shared_from_this()};
    return holder->ref.Get() == candidate;
  }

  explicit operator bool() { return static_cast<bool>(holder->ref); }
  /// True once any component has claimed the place, live or not.
  bool IsReadable() { return holder->kept != nullptr; }

  T* operator->() { return &*holder->ref; }
  T& operator*() { return *holder->ref; }
  Ref<T> Get() { return holder->ref; }

 private:
  struct Holder {
    Ref<T> ref;
    std::shared_ptr<Entity> kept;
  };

  Static<Holder> holder;
};

}  // namespace engine
