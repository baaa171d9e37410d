/*
 * Learns which fields each component class has by making one instance and letting it describe
 * itself to a Surveyor. The calls that would normally visit values build a tree of FieldType
 * instead. The registry is kept by reference and has to outlive the schema.
 */
#include "pack/scene/schema.h"

#include "engine/scene/registry.h"

namespace pack {
namespace {

using Kind = FieldType::Kind;

/// Learns a class's fields by visiting one element of each of its lists.
class Surveyor final : public engine::Fields {
 public:
  explicit Surveyor(FieldType& record) : path{&record} {}

 private:
  bool EnterField(std::string_view name) override {
    // Growing `parts` may move its elements. The path stays valid because it holds just the open
    // fields, and a list grows only when none of its elements is open.
    path.push_back(&path.back()->parts.emplace_back(FieldType{.name = std::string(name)}));
    return true;
  }
  void LeaveField() override { path.pop_back(); }

  // Claims one element whatever the list's real length, so that even an empty list reveals its
  // type. A list `points` of vectors becomes a List with one part, also named `points`, of kind
  // Vector.
  std::size_t EnterList(std::size_t) override {
    Is(Kind::List);
    return 1;
  }
  void EnterElement(std::size_t) override { EnterField(path.back()->name); }
  void LeaveElement() override { LeaveField(); }

  void Visit(bool&) override { Is(Kind::Switch); }
  void Visit(int&) override { Is(Kind::Whole); }
  void Visit(float&) override { Is(Kind::Number); }
  void Visit(std::string&) override { Is(Kind::Text); }
  void Visit(engine::Vec2&) override { Is(Kind::Vector); }
  void Visit(engine::Color&) override { Is(Kind::Colour); }
  void Visit(engine::SpriteRef&) override { Is(Kind::Sprite); }
  void Visit(engine::ClipRef&) override { Is(Kind::Clip); }
  void Visit(engine::Call&) override { Is(Kind::Call); }
  void VisitChoice(int&, engine::Choices names) override { Is(Kind::Choice).choices = names; }
  void VisitReference(engine::AnyRef&, const engine::RefType& type) override {
    Is(Kind::Reference).target.emplace(type);
  }

  // Fields that merely contain others never get here and keep the default kind, Record.
  FieldType& Is(Kind kind) {
    path.back()->kind = kind;
    return *path.back();
  }

  std::vector<FieldType*> path;
};

}  // namespace

Schema::Schema(const engine::Registry& registry)
    : registry(registry), anyObject(engine::SceneObject::Detached("")) {
  for (const std::string& name : registry.ClassNames()) {
    names.insert(name);
    ClassSchema& schema = classes[name];
    schema.fields.name = name;
    schema.specimen = registry.Find(name)->make();
    Surveyor surveyor(schema.fields);
    schema.specimen->Describe(surveyor);
  }
}

// Tries the type on a bare object.
bool Schema::TakesObjects(const engine::RefType& type) const { return type.accepts(*anyObject); }

}  // namespace pack
