/*
 * Turns the component drafts of one object into JSON, guided by the field types of each class.
 * Component hands its fields to Record, which matches names and passes settled values to Field;
 * Field picks a reader by kind and may come back to Record or List for nested types. References
 * and calls become object positions, so the positions map must already hold the objects they
 * reach. Sprites and sounds are written as keys and noted in the shared assets on the way.
 */
#include "pack/scene/field_compiler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/fault.h"
#include "engine/scene/registry.h"

namespace pack {
namespace {

using Json = nlohmann::json;
using Kind = FieldType::Kind;

bool IsNone(const Value& value) {
  return value.IsNothing() || (value.IsText() && value.AsText() == "none");
}

bool HoldsFlag(const FieldType& field) {
  return field.name == "flagID" || Matches("*FlagID*", field.name);
}

bool IsPattern(const Value& value) {
  return value.IsText() && value.AsText().find('*') != std::string::npos;
}

/// `[target ][Class.]Operation[(argument)]`, or `target show` and `target hide`.
struct CallText {
  // Parsing goes from the end inwards. "Hall/Lamp Light.Dim(0.5)" first gives up the argument
  // "0.5", so its dot cannot be taken for the one after a class; then the last space splits off
  // the target "Hall/Lamp", and the last dot parts "Light" from "Dim".
  std::string target, className, operation;
  // Absent without parentheses, but an empty string for "Dim()", so the two differ when Call
  // compares this with takesArgument.
  std::optional<std::string> argument;

  explicit CallText(std::string text) {
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
      argument = text.substr(open + 1, text.size() - open - 2);
      text.erase(open);
    }
    if (const size_t space = text.rfind(' '); space != text.npos) {
      target = text.substr(0, space);
      text.erase(0, space + 1);
    }
    if (const size_t dot = text.rfind('.'); dot != text.npos) {
      className = text.substr(0, dot);
      text.erase(0, dot + 1);
    }
    operation = text;
  }
};

}  // namespace

FieldCompiler::FieldCompiler(const Scene& scene, const Draft& object, Problems& problems)
    : scene(scene), object(object), literals(scene.context, object), problems(problems) {}

Json FieldCompiler::Component(const ComponentDraft& component) {
  Json compiled = {{"class", component.className}};
  std::vector<Entry> fields;
  for (const auto& [name, field] : component.fields) {
    // This key belongs to the component as a whole and is written beside its fields, so it must
    // not reach Record, which looks names up among the parts of the class. Left empty, it is not
    // written.
    if (name != "enabled") {
      fields.push_back(field);
    } else if (!field.value.IsNothing()) {
      problems.Try([&] { compiled["enabled"] = field.value.AsSwitch(); });
    }
  }
  compiled["fields"] = Record(fields, scene.context.schema.Of(component.className).fields);
  return compiled;
}

Json FieldCompiler::Record(const std::vector<Entry>& fields, const FieldType& type) {
  Json record = Json::object();
  for (const Entry& field : fields) {
    problems.Try([&] {
      const auto part = std::ranges::find(type.parts, field.Name(), &FieldType::name);
      // The name is checked before the value is looked at, so a misspelt field is reported even
      // when its value is empty.
      if (part == type.parts.end()) {
        std::vector<std::string> known;
        for (const FieldType& other : type.parts) known.push_back(other.name);
        const std::string advice = DidYouMean(field.Name(), known);
        field.key.Fail(fmt::format(
            "{} has no field '{}'{}", type.name, field.Name(),
            advice.empty() ? fmt::format("; it has: {}", fmt::join(known, ", ")) : advice));
      }
      const Value value = literals.Settle(field.value);
      // A field that settles to nothing is left out of the record instead of being written as
      // null.
      if (!value.IsNothing()) record[part->name] = Field(value, *part);
    });
  }
  return record;
}

Json FieldCompiler::Field(const Value& value, const FieldType& type) {
  switch (type.kind) {
    case Kind::Switch:
      return literals.Named(value).AsSwitch();
    case Kind::Whole:
      return literals.Whole(value);
    case Kind::Number:
      // Numeric fields that hold a flag are told apart by name alone, and their value must then
      // pass the check in Literals::Flag.
      return HoldsFlag(type) ? literals.Flag(value) : literals.Number(value);
    case Kind::Text:
      return value.AsText();
    case Kind::Vector: {
      const auto [x, y] = literals.Vector(value);
      return {x, y};
    }
    case Kind::Colour: {
      const auto [r, g, b, a] = literals.Colour(value);
      return {r, g, b, a};
    }
    case Kind::Choice:
      return literals.Choice(value, type.choices);
    case Kind::Sprite:
      // An explicit "none" becomes null, which still writes the field, unlike an empty value that
      // Record leaves out.
      return IsNone(value) ? Json() : Sprite(value);
    case Kind::Clip:
      return IsNone(value) ? Json() : Clip(value);
    case Kind::Call:
      return Call(value);
    case Kind::Reference: {
      if (IsNone(value)) return {};
      const std::vector<Json> targets = Targets(value, *type.target);
      // A single reference must be unambiguous. Several matches are accepted only in a list, where
      // AddToList takes them all.
      if (targets.size() > 1) value.Fail(fmt::format("'{}' fits several objects", value.AsText()));
      return targets[0];
    }
    case Kind::List:
      return List(value, type.parts[0]);
    case Kind::Record:
      break;
  }
  // A single value is a record's first field.
  if (value.IsText() && !type.parts.empty())
    return Record({{value.Text(type.parts[0].name), value}}, type);
  return Record(literals.Entries(value), type);
}

Json FieldCompiler::List(const Value& list, const FieldType& element) {
  Json items = Json::array();
  // When the elements are lists themselves, each item stays one inner list. Otherwise AddToList
  // flattens nested lists, so [[a, b], c] becomes three sprites in a list of sprites.
  if (element.kind == Kind::List) {
    for (const Value& item : list.Items()) items.push_back(Field(literals.Settle(item), element));
  } else {
    AddToList(items, list, element);
  }
  return items;
}

void FieldCompiler::AddToList(Json& list, const Value& written, const FieldType& element) {
  const Value value = literals.Settle(written);
  // An item written as a parameter that turns out empty is dropped, while one written with no
  // value goes on to Field.
  if (value.IsNothing() && !written.IsNothing()) return;

  const std::vector<Value> parts = value.Items();
  // Vectors and colours are written as lists too, so a list holding a number directly is one
  // element: [1, 2] is one vector, [[1, 2], [3, 4]] are two. One number is enough to decide, since
  // a colour may be written as [white, 0.5].
  const bool takesNumbers = element.kind == Kind::Vector || element.kind == Kind::Colour;
  const auto isNumber = [&](const Value& part) {
    return literals.Named(part).TryNumber().has_value();
  };
  if (value.IsList() && !(takesNumbers && std::ranges::any_of(parts, isNumber))) {
    for (const Value& part : parts) problems.Try([&] { AddToList(list, part, element); });
  } else if (element.kind == Kind::Reference && !IsNone(value)) {
    for (const Json& target : Targets(value, *element.target)) list.push_back(target);
  } else if (IsPattern(value) && (element.kind == Kind::Sprite || element.kind == Kind::Vector)) {
    // A pattern adds one entry for each matching element: its sprite key, or for vectors its
    // pivot, through Literals::Vector.
    for (const Value& id : scene.context.catalog.ElementsLike(value, object.NearestSheet())) {
      list.push_back(Field(id, element));
    }
  } else {
    list.push_back(Field(value, element));
  }
}

Json FieldCompiler::Sprite(const Value& id) {
  const Artwork artwork = scene.context.catalog.GetSprite(id, object.NearestSheet());
  // Stored by key, so a sprite used many times is noted once and the JSON carries only the key.
  scene.assets.sprites[artwork.Key()] = artwork;
  return artwork.Key();
}

Json FieldCompiler::Clip(const Value& name) {
  const NamedSound& sound = scene.context.catalog.GetSound(name);
  // Only a pointer is kept, so the catalog's sound has to outlive the asset list.
  scene.assets.sounds[sound.Key()] = &sound;
  return sound.Key();
}

// Reads "path#Class", where the class is optional, and gives one JSON array for each match. For
// "Door#Lock" with Door at position 4 and Lock as its second component this is [4, 1]; a type that
// takes objects gets just [4].
std::vector<Json> FieldCompiler::Targets(const Value& reference,
                                         const engine::RefType& type) const {
  const std::string& text = reference.AsText();
  const size_t mark = text.find('#');
  const std::string className = mark == text.npos ? "" : text.substr(mark + 1);
  const bool takesObjects = scene.context.schema.TakesObjects(type);
  const auto firstFit = [&](const Draft& draft) {
    return std::ranges::find_if(draft.components, [&](const ComponentDraft& component) {
      // The component must suit the field's type even when a class is named; the name only narrows
      // the choice.
      return type.accepts(Specimen(component)) && IsClass(component, className);
    });
  };
  const Wanted wanted{className.empty() ? engine::TypeName(type.type) : className,
                      [&](const Draft& draft) {
                        return takesObjects || firstFit(draft) != draft.components.end();
                      }};

  std::vector<Json> targets;
  for (const Draft* found :
       scene.references.Find(reference.Text(text.substr(0, mark)), object, wanted)) {
    Json& target = targets.emplace_back(Json::array({scene.positions.at(found)}));
    if (!takesObjects) target.push_back(firstFit(*found) - found->components.begin());
  }
  return targets;
}

Json FieldCompiler::Call(const Value& value) const {
  const CallText call(value.AsText());
  const Value path = value.Text(call.target.empty() ? "." : call.target);
  // Showing and hiding act on the object itself, so they are handled before a component is looked
  // for. Without a target, the path "." is used.
  if (call.operation == engine::Call::kShow || call.operation == engine::Call::kHide) {
    const Draft& target =
        scene.references.FindOne(path, object, {.fits = [](const Draft&) { return true; }});
    return {scene.positions.at(&target), call.operation, ""};
  }

  const engine::Registry& registry = scene.context.schema.Registry();
  const auto receiver = [&](const Draft& draft) {
    return std::ranges::find_if(draft.components, [&](const ComponentDraft& component) {
      // With a class given, only the class decides the receiver, so that an unknown operation can
      // be reported below along with the names it does have.
      return call.className.empty() ? !!registry.FindOperation(Specimen(component), call.operation)
                                    : IsClass(component, call.className);
    });
  };
  const Wanted wanted{
      call.className.empty() ? "operation " + call.operation : call.className,
      [&](const Draft& draft) { return receiver(draft) != draft.components.end(); }};
  // Without a target the nearest object that fits is taken; a written target is resolved as a
  // path.
  const Draft& target = call.target.empty() ? scene.references.FindNearest(value, object, wanted)
                                            : scene.references.FindOne(path, object, wanted);

  const engine::Component& specimen = Specimen(*receiver(target));
  const engine::Operation* operation = registry.FindOperation(specimen, call.operation);
  if (!operation) {
    value.Fail(fmt::format("{} has no operation '{}'{}", call.className, call.operation,
                           DidYouMean(call.operation, registry.OperationNames(specimen))));
  }
  if (operation->takesArgument != call.argument.has_value()) {
    value.Fail(fmt::format("{} takes {} argument", call.operation, call.argument ? "no" : "an"));
  }
  try {
    // The engine's fault is turned into a failure of the value, which ties the message to the
    // place where the call was written.
    operation->checkArgument(call.argument.value_or(""));
  } catch (const engine::Fault& fault) {
    value.Fail(fault.what());
  }
  return {scene.positions.at(&target), call.operation, call.argument.value_or("")};
}

/// No name stands for any class.
bool FieldCompiler::IsClass(const ComponentDraft& component, const std::string& name) const {
  // Expander may have stored the class with the catalog's name in front, so the short name has to
  // match that form as well.
  return name.empty() || component.className == name ||
         component.className == scene.context.catalog.name + "." + name;
}

const engine::Component& FieldCompiler::Specimen(const ComponentDraft& component) const {
  return *scene.context.schema.Of(component.className).specimen;
}

}  // namespace pack
