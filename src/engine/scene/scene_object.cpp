/*
 * Keeps the tree of scene objects, carries messages to their components and works out where each
 * rectangle lies. A parent owns its children through shared pointers, while the way up is a plain
 * pointer. Changes to the tree end in RefreshActivity or Attach, which hand over to Lifecycle once
 * the links are in place, so component steps may run before the call returns. Sizes and positions
 * are not stored but computed from the ancestors on each call.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/copy.h"
#include "engine/scene/guard.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void CollectDescendants(const SceneObject& object, List<Ref<SceneObject>>& found) {
  for (const auto& child : object.OwnedChildren()) {
    found.push_back(child.get());
    CollectDescendants(*child, found);
  }
}

}  // namespace

std::shared_ptr<SceneObject> SceneObject::Detached(std::string name) {
  auto object = std::make_shared<SceneObject>();
  object->name = std::move(name);
  return object;
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetShown(bool on) {
  if (shown == on) return;
  shown = on;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  // In a detached tree none of the three holds, so it can be built and changed without running any
  // steps.
  if (active || isSceneRoot || (parent && parent->active)) TheWorld().Life().Refresh(*this);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }
const SceneObject& SceneObject::Root() const { return parent ? parent->Root() : *this; }

Ref<SceneObject> SceneObject::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Fault(fmt::format("{} has no child {}", Path(), index));
  }
  return children[index].get();
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A miss moves on to the next sibling: with two children named "Panel", "Panel/Icon" is found
    // even if only the second has an "Icon".
    if (auto found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<SceneObject> SceneObject::Child(std::string_view path) const {
  auto found = FindChild(path);
  if (!found) throw Fault(fmt::format("{} has no child \"{}\"", Path(), path));
  return found;
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    // Searches the whole branch before the next sibling, so a deeper match in an earlier branch
    // wins.
    if (auto found = child->FindBelow(wanted)) return found;
  }
  return {};
}

List<Ref<SceneObject>> SceneObject::Children() const {
  List<Ref<SceneObject>> list;
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

List<Ref<SceneObject>> SceneObject::Descendants() const {
  List<Ref<SceneObject>> found;
  CollectDescendants(*this, found);
  return found;
}

int SceneObject::SiblingIndex() const {
  int index = 0;
  while (parent && parent->children[index].get() != this) ++index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  // The count is already one lower here. With three children, index 5 becomes 2, the place after
  // the two that remain.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

SceneObject& SceneObject::Append(std::shared_ptr<SceneObject> child) {
  SceneObject& added = *children.emplace_back(std::move(child));
  // Must come before the refresh, which reads the parent to decide whether the child is active.
  added.parent = this;
  added.RefreshActivity();
  return added;
}

Ref<SceneObject> SceneObject::AddChild(std::string childName) {
  return &Append(Detached(std::move(childName)));
}

Ref<SceneObject> SceneObject::AddCopyOf(const SceneObject& source) {
  auto copy = CopyTree(source, TheWorld().Classes());
  // Renamed before Append, so creation steps already see the final name.
  copy->name += "(Clone)";
  return &Append(std::move(copy));
}

void SceneObject::MoveUnder(SceneObject& newParent) {
  // Starts at the new parent itself and runs before Unlink, so a refused move leaves the tree as
  // it was.
  for (const SceneObject* above = &newParent; above; above = above->parent) {
    if (above == this) throw Fault(fmt::format("{} cannot move under itself", Path()));
  }
  // Unlink drops the old owner's share; this one keeps the object alive until Append takes it.
  auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
  Lifecycle::Unlink(*this);
  newParent.Append(std::move(self));
}

Component& SceneObject::Attach(std::shared_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.object = this;
  // On an inactive object the component just waits: UpdateActivity collects it when the object
  // turns active.
  if (active) TheWorld().Life().Refresh({&added});
  return added;
}

void SceneObject::Send(std::string_view operation) {
  if (active) return Invoke(operation);
  LogError("{}: \"{}\" was sent to an inactive object", Path(), operation);
}

void SceneObject::Invoke(std::string_view operation, const std::string& argument) {
  bool received = false;
  // Walks a copy, since an operation may attach components; those added meanwhile do not get this
  // message.
  for (const auto& component : std::vector(components)) {
    if (const Operation* found = TheWorld().Classes().FindOperation(*component, operation)) {
      // Set before the call, so an operation that throws still counts as received.
      received = true;
      Guard(*component, [&] { found->invoke(*component, argument); });
    }
  }
  if (!received) LogError("{}: no component has the operation \"{}\"", Path(), operation);
}

void SceneObject::ThrowLacks(const std::type_info& type) const {
  throw Fault(fmt::format("{} has no {}", Path(), TypeName(type)));
}

Rect SceneObject::ParentBounds() const {
  return parent ? parent->Bounds() : Rect::Around({}, {kScreenWidth, kScreenHeight});
}

Vec2 SceneObject::Size() const {
  if (anchorMin == anchorMax) return size;
  // Anchors (0, 0) and (1, 1) in a 200 by 100 parent with size (-20, -20) give 180 by 80.
  return ParentBounds().Size() * (anchorMax - anchorMin) + size;
}

Rect SceneObject::Bounds() const {
  const Vec2 extent = Size();
  // Puts the pivot at the origin: an extent of 100 by 40 with pivot (0.5, 0) spans (-50, 0) to
  // (50, 40).
  return {-extent * pivot, extent - extent * pivot};
}

Vec2 SceneObject::AnchorPoint() const {
  const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  // The parent's bounds are laid around its pivot, so an anchor at that same fraction is the
  // origin, and the walk up for sizes can be skipped.
  if (parent && anchor == parent->pivot) return {};
  const Rect around = ParentBounds();
  return around.min + around.Size() * anchor;
}

Affine SceneObject::ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }

void SceneObject::SetWorldPosition(Vec2 position) {
  // SetPosition expects the parent's space, hence the inverse; a root's position is already in
  // world space.
  SetPosition(parent ? parent->ToWorld().Inverse().Point(position) : position);
}

}  // namespace engine
