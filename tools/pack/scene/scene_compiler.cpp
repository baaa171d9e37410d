/*
 * Turns a scene's description into the document that the game reads, the assets it uses and an
 * outline for people. CompileScene expands the description into a tree of drafts, joins it with
 * its sheets, and hands it to SceneCompiler, which writes one record per object. Records refer to
 * each other by position in the list, so the tree must not change once SceneCompiler exists. If no
 * problem has come up by then, the document is loaded through the engine and its components are
 * validated.
 */
#include "pack/scene/scene_compiler.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/assets/scene_reader.h"
#include "engine/base/fault.h"
#include "engine/scene/component.h"
#include "pack/scene/expander.h"
#include "pack/scene/field_compiler.h"
#include "pack/scene/placing.h"
#include "pack/scene/scenery.h"

namespace pack {
namespace {

using Json = nlohmann::json;

// Writes only what differs from a default Placement, so a record without a key means the engine's
// default.
void WritePlacement(Json& record, const engine::Placement& placement) {
  using engine::Placement;
  static constexpr std::pair<const char*, engine::Vec2 Placement::*> kVectors[] = {
      {"anchorMin", &Placement::anchorMin}, {"anchorMax", &Placement::anchorMax},
      {"pivot", &Placement::pivot},         {"offset", &Placement::offset},
      {"size", &Placement::size},           {"scale", &Placement::scale}};
  for (const auto& [name, member] : kVectors) {
    const engine::Vec2 value = placement.*member;
    if (value != Placement().*member) record[name] = {value.x, value.y};
  }
  if (placement.rotation != 0) record["rotation"] = placement.rotation;
}

class SceneCompiler {
 public:
  SceneCompiler(Draft& scene, const SceneContext& context, Problems& problems)
      : context(context), problems(problems), references(scene), objects(scene.Subtree()) {
    // The scene comes first in its own subtree but gets no record. Without it, the first object
    // has position 0.
    objects.erase(objects.begin());
    for (const Draft* object : objects) positions.emplace(object, positions.size());
  }

  CompiledScene Compile() {
    Json records = Json::array();
    for (const Draft* object : objects) records.push_back(CompileObject(*object));
    // Invalid UTF-8 in a name or text is replaced; by default, dump would throw.
    compiled.document =
        Json{{"objects", std::move(records)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    // This is a copy, because Validate still reads the document and the assets from the member.
    return compiled;
  }

  /// Loads the scene as the game will, and lets each component say what it misses.
  void Validate(const Value& description) {
    // The game's classes are written for one thread.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    // Declared after the lock, so the objects are also destroyed while it is held.
    std::vector<std::shared_ptr<engine::SceneObject>> roots;
    try {
      roots = engine::ReadScene(compiled.document, Supplies());
    } catch (const engine::Fault& fault) {
      return problems.Add(description.Error(fault.what()));
    }
    size_t position = 0;
    for (const auto& root : roots) ValidateTree(*root, position);
  }

 private:
  Json CompileObject(const Draft& object) {
    Json record = {{"name", object.name}};
    // Objects directly under the scene get no "parent". With A at position 0 and B inside it, B's
    // record says 0.
    if (object.parent->parent) record["parent"] = positions.at(object.parent);
    const FieldCompiler::Scene scene{context, references, positions, compiled.assets};
    FieldCompiler fields(scene, object, problems);
    // Components come before the placement, because SpriteSize looks for their sprites in the
    // record.
    for (const ComponentDraft& component : object.components) {
      record["components"].push_back(fields.Component(component));
    }

    // A failure in here skips the rest of the block, but the record is still returned, so the
    // positions of the later objects stay right.
    problems.Try([&] {
      if (object.IsOn("debug")) record["debug"] = true;
      if (object.properties.contains("tag")) record["tag"] = object.Property("tag").AsText();
      if (object.properties.contains("shown"))
        record["shown"] = object.Property("shown").AsSwitch();
      engine::Placement placement = Place(object, context);
      if (!HasSize(object)) placement.size = SpriteSize(record).value_or(placement.size);
      WritePlacement(record, placement);
      AddToOutline(object, placement, record.value("shown", true));
    });
    return record;
  }

  // Tells whether the object's size is settled without looking at its components. A named anchor
  // other than "fill" is a point and settles nothing.
  static bool HasSize(const Draft& object) {
    const Value anchor = object.Property("anchor");
    const bool stretches = anchor.IsText() ? anchor.AsText() == "fill" : anchor.Items().size() == 4;
    return object.artwork || stretches || object.properties.contains("size") ||
           object.properties.contains("draw");
  }

  // The box size of the first sprite that a component names, or nothing. The key is found in the
  // assets because compiling the fields has filed it there.
  std::optional<engine::Vec2> SpriteSize(const Json& record) const {
    if (!record.contains("components")) return {};
    for (const Json& component : record["components"]) {
      const Json key = component["fields"].value("sprite", Json());
      if (key.is_string()) return compiled.assets.sprites.at(key).element->box.Size();
    }
    return {};
  }

  void AddToOutline(const Draft& object, const engine::Placement& placement, bool shown) {
    std::string& outline = compiled.outline;
    // Two spaces for each object above this one, not counting the scene. A hidden `door` inside
    // one other object gives "  door (hidden)  [3, 4] 10x20", then its class names.
    for (const Draft* above = object.parent; above->parent; above = above->parent) outline += "  ";
    outline +=
        fmt::format("{}{}  [{:g}, {:g}] {:g}x{:g}", object.name, shown ? "" : " (hidden)",
                    placement.offset.x, placement.offset.y, placement.size.x, placement.size.y);
    for (const ComponentDraft& component : object.components) outline += "  " + component.className;
    outline += '\n';
  }

  // Builds sprites and clips from what the catalog knows, a name with a box or a length, so
  // validation opens no picture or sound. The functions hold `this` and must not outlive the
  // compiler.
  engine::SceneSupplies Supplies() const {
    const auto sprite = [this](const std::string& key) {
      const SheetElement& element = *compiled.assets.sprites.at(key).element;
      return std::make_shared<engine::Sprite>(
          engine::Sprite{.name = element.id, .place = element.box});
    };
    const auto clip = [this](const std::string& key) {
      const NamedSound& sound = *compiled.assets.sounds.at(key);
      return std::make_shared<engine::Clip>(
          engine::Clip{.name = sound.name, .seconds = sound.seconds});
    };
    return {context.schema.Registry(), sprite, clip, true};
  }

  // Walks the loaded tree in the order of `objects`, parents before children. `position` is shared
  // by the whole walk, and that alone pairs an object with its draft, so both orders must agree.
  // Components are paired by index in the same way.
  void ValidateTree(const engine::SceneObject& object, size_t& position) {
    const Draft& draft = *objects[position++];
    for (size_t i = 0; i < draft.components.size(); ++i) {
      engine::Complaints complaints;
      try {
        object.OwnedComponents()[i]->Validate(complaints);
      } catch (const std::exception& fault) {
        // An exception from one component becomes a complaint like the others, and the remaining
        // components still get their turn.
        complaints.emplace_back(fault.what());
      }
      for (const std::string& complaint : complaints) {
        problems.Add(draft.components[i].origin.Error(
            fmt::format("{} on '{}': {}", draft.components[i].className, draft.name, complaint)));
      }
    }
    for (const auto& child : object.OwnedChildren()) ValidateTree(*child, position);
  }

  const SceneContext& context;
  Problems& problems;
  References references;
  std::vector<Draft*> objects;
  std::map<const Draft*, int> positions;
  CompiledScene compiled;
};

}  // namespace

CompiledScene CompileScene(const Value& description, const SceneContext& context,
                           Problems& problems) {
  // Mistakes of this scene are kept apart from those already in `problems`, which would otherwise
  // prevent its validation.
  Problems own;
  Draft scene{.origin = description};
  Expander expander(context.catalog, context.globals, context.schema.ClassNames(), own);
  expander.Apply(scene, description);
  expander.PlaceFarChildren(scene);
  AddScenery(scene, context.catalog, expander, own);
  for (const ComponentDraft& stray : scene.components) {
    own.Add(stray.origin.Error("a scene has no components of its own; put this on a child"));
  }

  // Built only now because it lists the objects and their landmarks at once, and AddScenery still
  // adds, moves and removes drafts.
  SceneCompiler compiler(scene, context, own);
  CompiledScene compiled = compiler.Compile();
  // Components would only complain about the gaps that earlier mistakes have left.
  if (!own.Any()) compiler.Validate(description);
  problems.Add(own);
  return compiled;
}

}  // namespace pack
