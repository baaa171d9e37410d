#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;

/// Where an object's rectangle lies in its parent's. A root's parent is the screen.
struct Placement {
  /// The part of the parent it is tied to, from (0, 0) bottom left to (1, 1) top right.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point it is placed by, and turns and scales about, as a fraction of its own rectangle.
  Vec2 pivot{0.5f, 0.5f};
  /// The anchored position: from the anchors to the pivot.
  Vec2 offset;
  /// How much larger it is than the span of its anchors; while those are one point, its size.
  Vec2 size{100, 100};
  /// Degrees, anticlockwise.
  float rotation = 0;
  Vec2 scale{1, 1};
};

/// A named, placed rectangle in the scene's tree, with the components that give it a behaviour.
class SceneObject final : public Entity, public Placement {
 public:
  /// An object outside any scene. Nothing in it runs until World::Adopt takes it in.
  static std::shared_ptr<SceneObject> Detached(std::string name);

  std::string name;
  std::string tag;
  std::string Path() const override;

  /// Its own switch. It is active while it and everything above it are shown.
  bool IsShown() const { return shown; }
  bool IsActive() const { return active; }
  void SetShown(bool on);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Ref<SceneObject> Parent() const { return parent; }
  SceneObject& Root();
  const SceneObject& Root() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<SceneObject> ChildAt(int index) const;
  /// By a path such as "Panel/Background", shown or not. Child faults where FindChild is empty.
  Ref<SceneObject> FindChild(std::string_view path) const;
  Ref<SceneObject> Child(std::string_view path) const;
  /// The first descendant of that name, shown or not.
  Ref<SceneObject> FindBelow(std::string_view wanted) const;
  /// Snapshots, so the tree may change while they are walked. Descendants come depth first.
  List<Ref<SceneObject>> Children() const;
  List<Ref<SceneObject>> Descendants() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  Ref<SceneObject> AddChild(std::string childName);
  /// Adds a copy of `source` and all below it as the last child, named "<name>(Clone)".
  /// References into the source point into the copy; only described fields are taken over.
  Ref<SceneObject> AddCopyOf(const SceneObject& source);
  /// Becomes the last child of another object, with its placement as it is.
  void MoveUnder(SceneObject& newParent);

  /// The first component of a class or of one derived from it. Need faults where Get is empty.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> Need() const;
  template <class T>
  List<Ref<T>> All() const;
  /// On this object and everything below it, shown or not.
  template <class T>
  List<Ref<T>> AllInTree() const;
  /// On this object or the nearest above it that has one.
  template <class T>
  Ref<T> Nearest() const;

  /// On an active object the new component is created and enabled before this returns.
  template <class T>
  Ref<T> Add();
  template <class T>
  Ref<T> GetOrAdd() {
    return Get<T>() ? Get<T>() : Add<T>();
  }
  Component& Attach(std::shared_ptr<Component> component);

  /// Calls the operation on every component that has it, if the object is active. A message that
  /// reaches nobody is logged as an error.
  void Send(std::string_view operation);
  /// The same, active or not.
  void Invoke(std::string_view operation, const std::string& argument = {});

  /// The size of its rectangle, and the rectangle around its own pivot.
  Vec2 Size() const;
  Rect Bounds() const;
  /// From the parent's pivot to its own.
  Vec2 Position() const { return AnchorPoint() + offset; }
  void SetPosition(Vec2 position) { offset = position - AnchorPoint(); }
  Affine ToParent() const { return Affine::FromPose(Position(), rotation, scale); }
  /// World space is the reference screen.
  Affine ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const { return rotation + (parent ? parent->WorldRotation() : 0); }

  /// For passes that run every frame and leave the tree alone.
  std::span<const std::shared_ptr<SceneObject>> OwnedChildren() const { return children; }
  std::span<const std::shared_ptr<Component>> OwnedComponents() const { return components; }

 private:
  friend class Lifecycle;
  friend class World;

  template <class T>
  static T* As(const auto& component) {
    return dynamic_cast<T*>(component.get());
  }

  [[noreturn]] void ThrowLacks(const std::type_info& type) const;
  SceneObject& Append(std::shared_ptr<SceneObject> child);
  void RefreshActivity();
  Rect ParentBounds() const;
  Vec2 AnchorPoint() const;

  SceneObject* parent = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children;
  std::vector<std::shared_ptr<Component>> components;
  bool shown = true;
  bool active = false;
  bool isSceneRoot = false;
  bool keptAcrossLoads = false;
};

template <class T>
Ref<T> SceneObject::Get() const {
  for (const auto& component : components) {
    if (T* found = As<T>(component)) return found;
  }
  return {};
}

template <class T>
Ref<T> SceneObject::Need() const {
  Ref<T> found = Get<T>();
  if (!found) ThrowLacks(typeid(T));
  return found;
}

template <class T>
List<Ref<T>> SceneObject::All() const {
  List<Ref<T>> all;
  for (const auto& component : components) {
    if (T* found = As<T>(component)) all.push_back(found);
  }
  return all;
}

template <class T>
List<Ref<T>> SceneObject::AllInTree() const {
  List<Ref<T>> all = All<T>();
  for (const auto& child : children) {
    for (Ref<T>& found : child->AllInTree<T>()) all.push_back(std::move(found));
  }
  return all;
}

template <class T>
Ref<T> SceneObject::Nearest() const {
  Ref<T> found = Get<T>();
  return found || !parent ? found : parent->Nearest<T>();
}

template <class T>
Ref<T> SceneObject::Add() {
  return static_cast<T*>(&Attach(std::make_shared<T>()));
}

}  // namespace engine
