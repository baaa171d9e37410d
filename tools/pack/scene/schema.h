#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {
class Component;
class Registry;
class SceneObject;
}  // namespace engine

namespace pack {

/// The type of a field, as its class describes it.
struct FieldType {
  enum class Kind {
    Switch,
    Whole,
    Number,
    Text,
    Vector,
    Colour,
    Sprite,
    Clip,
    Call,
    Choice,
    Reference,
    List,
    Record
  };

  std::string name;
  Kind kind = Kind::Record;
  engine::Choices choices;
  std::optional<engine::RefType> target;
  /// A record's fields, or a list's one element.
  std::vector<FieldType> parts;
};

struct ClassSchema {
  FieldType fields;
  /// An instance to ask about its type.
  std::shared_ptr<engine::Component> specimen;
};

/// What scenes may say about every class of the game.
class Schema {
 public:
  explicit Schema(const engine::Registry& registry);

  const engine::Registry& Registry() const { return registry; }
  const std::set<std::string>& ClassNames() const { return names; }
  const ClassSchema& Of(const std::string& className) const { return classes.at(className); }
  bool TakesObjects(const engine::RefType& type) const;

 private:
  const engine::Registry& registry;
  std::set<std::string> names;
  std::map<std::string, ClassSchema> classes;
  std::shared_ptr<engine::SceneObject> anyObject;
};

}  // namespace pack
