/*
 * Copies an object tree in two passes. CopyShape builds all the objects and components and records
 * the twin of each original; CopyFields then carries the values over, so a reference can be turned
 * to its twin whichever of the two was made first. The Copier is itself the Fields visitor: while
 * noting it appends each value of an original to a list, and then it deals them out to the copy in
 * the same order. Both walks must therefore visit the same fields in the same order.
 */
#include "engine/scene/copy.h"

#include <unordered_map>
#include <variant>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

/// Walks an original's fields to note their values, then its copy's to hand them out again.
class Copier final : public Fields {
 public:
  explicit Copier(const Registry& classes) : classes(classes) {}

  void CopyShape(const SceneObject& original, SceneObject& copy) {
    twins[&original] = &copy;
    // Assigns the Placement base alone; the tag, the shown switch, components and children follow
    // one by one.
    static_cast<Placement&>(copy) = original;
    copy.tag = original.tag;
    copy.SetShown(original.IsShown());
    for (const auto& component : original.OwnedComponents()) {
      Component& twin = copy.Attach(classes.Of(*component).make());
      twin.SetEnabled(component->IsEnabled());
      twins[component.get()] = &twin;
      components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.OwnedChildren()) {
      CopyShape(*child, *copy.AddChild(child->name));
    }
  }

  void CopyFields() {
    for (const auto& [original, copy] : components) {
      values.clear();
      next = 0;
      noting = true;
      original->Describe(*this);
      noting = false;
      copy->Describe(*this);
    }
  }

 private:
  template <class T>
  void Carry(T& field) {
    if (noting) {
      values.emplace_back(std::in_place_type<T>, field);
    } else {
      // A copy that visits more fields than were noted, or another type in their place, ends in an
      // exception from at or get.
      field = std::get<T>(std::move(values.at(next++)));
    }
  }

  void CarryReference(AnyRef& ref) {
    Carry(ref);
    // Stops here while noting, or the original itself would be turned towards the copy.
    if (noting) return;
    // A target inside the tree is swapped for its twin; one outside it stays shared by original
    // and copy.
    if (const auto twin = twins.find(ref.Live()); twin != twins.end()) ref = twin->second;
  }

  void Visit(bool& field) override { Carry(field); }
  void Visit(int& field) override { Carry(field); }
  void Visit(float& field) override { Carry(field); }
  void Visit(std::string& field) override { Carry(field); }
  void Visit(Vec2& field) override { Carry(field); }
  void Visit(Color& field) override { Carry(field); }
  void Visit(SpriteRef& field) override { Carry(field); }
  void Visit(ClipRef& field) override { Carry(field); }
  void VisitChoice(int& value, Choices) override { Carry(value); }
  void VisitReference(AnyRef& ref, const RefType&) override { CarryReference(ref); }

  void Visit(Call& call) override {
    CarryReference(call.target);
    Carry(call.operation);
    Carry(call.argument);
  }

  std::size_t EnterList(std::size_t size) override {
    // The length travels as a value like the rest. If the original has 3 entries and the new
    // component none, the second walk returns 3 and the list is resized before its elements are
    // visited.
    Carry(size);
    return size;
  }

  using Value = std::variant<bool, int, float, std::size_t, std::string, Vec2, Color, SpriteRef,
                             ClipRef, AnyRef>;

  const Registry& classes;
  std::unordered_map<const Entity*, Entity*> twins;
  std::vector<std::pair<Component*, Component*>> components;
  std::vector<Value> values;
  std::size_t next = 0;
  bool noting = true;
};

}  // namespace

std::shared_ptr<SceneObject> CopyTree(const SceneObject& source, const Registry& classes) {
  auto copy = SceneObject::Detached(source.name);
  Copier copier(classes);
  // The shape must be complete before the fields, since CarryReference looks up twins that may sit
  // anywhere in the tree.
  copier.CopyShape(source, *copy);
  copier.CopyFields();
  return copy;
}

}  // namespace engine
