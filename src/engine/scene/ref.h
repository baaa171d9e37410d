#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

/// What a reference can point at: a scene object or a component.
class Entity : public std::enable_shared_from_this<Entity> {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  /// Where it is in the scene, for messages: "CanvasGame/Walls/12".
  virtual std::string Path() const = 0;

  /// Takes effect at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed; }

 private:
  friend class Lifecycle;
  bool destroyed = false;
};

/// A Ref whose type does not matter.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(Entity* target) : target(target) {
    if (target) life = target->weak_from_this();
  }

  /// False when empty, and from the moment the target is destroyed.
  explicit operator bool() const { return Live() != nullptr; }
  Entity* Live() const { return life.expired() || target->IsDestroyed() ? nullptr : target; }

  /// References to nothing, or to what is gone, are all equal.
  friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.Live() == b.Live(); }

 protected:
  Entity& Readable() const {
    if (life.expired()) ThrowMissing();
    return *target;
  }

 private:
  [[noreturn]] void ThrowMissing() const;

  std::weak_ptr<Entity> life;
  Entity* target = nullptr;
};

/// The one way to hold on to an object or a component. It owns nothing and cannot dangle: going
/// through an empty one, or one whose target is gone, is a Fault. T may be incomplete.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : AnyRef(target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
      : AnyRef(other) {}

  T* operator->() const { return &**this; }
  T& operator*() const { return static_cast<T&>(Readable()); }

  /// The target, or null when the reference tests false.
  T* Get() const { return static_cast<T*>(Live()); }
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
