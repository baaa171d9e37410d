/*
 * Turns a compiled scene's JSON into a tree of detached objects, in two passes. SceneBuilder first
 * walks the object list, makes the objects with their components and notes where each component's
 * fields are. When the list is done, FieldReader fills those fields by walking the JSON in step
 * with each component's Describe. Both use the `objects` list, whose positions are the document's
 * indexes, so each record must add one entry even when nothing is built for it. Malformed input
 * ends as a Fault, and the roots made so far go with the builder.
 */
#include "engine/assets/scene_reader.h"

#include <fmt/core.h>

#include "engine/assets/untrusted_json.h"
#include "engine/base/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr std::size_t kMostObjects = 50'000;
constexpr std::size_t kMostComponents = 64;
constexpr std::size_t kLongestList = 10'000;
constexpr int kDeepestTree = 64;

/// An object that is left out has no `object`, and references to it stay empty.
struct Built {
  Ref<SceneObject> object;
  int depth = 0;
};

// Null stands for an absent name. `find` gives the end for a value that is not an object, so such
// a record reads as one without members.
const Json* Member(const Json& record, std::string_view name) {
  const auto found = record.find(name);
  return found == record.end() ? nullptr : &*found;
}

const Json::array_t& ReadList(const Json& list, std::size_t most) {
  const auto& items = list.get_ref<const Json::array_t&>();
  if (items.size() > most) throw Fault("a list is too long");
  return items;
}

// A negative number turns into a huge one in the cast and so fails the same check: -1 is refused
// however long the list is.
std::size_t ReadIndex(const Json& number, std::size_t count) {
  const auto index = static_cast<std::size_t>(ReadInt(number));
  if (index >= count) throw Fault("an index leads nowhere");
  return index;
}

// Answers a Describe from JSON: `path` is a stack of pointers into the document, and each Visit
// reads its top. Every successful Enter must be paired with a Leave, or later reads look in the
// wrong place.
class FieldReader final : public Fields {
 public:
  FieldReader(const std::vector<Built>& objects, const SceneSupplies& supplies)
      : objects(objects), supplies(supplies) {}

  template <class Describe>
  void Read(const Json& record, Describe describe) {
    path = {&record};
    describe(*this);
  }

 private:
  const Json& Here() const { return *path.back(); }

  // A missing name pushes nothing, so LeaveField may follow only a true result.
  bool EnterField(std::string_view name) override {
    const Json* value = Member(Here(), name);
    if (value) path.push_back(value);
    return value != nullptr;
  }
  void LeaveField() override { path.pop_back(); }
  std::size_t EnterList(std::size_t) override { return ReadList(Here(), kLongestList).size(); }
  void EnterElement(std::size_t index) override { path.push_back(&Here().at(index)); }
  void LeaveElement() override { path.pop_back(); }

  void Visit(bool& value) override { value = Here().get<bool>(); }
  void Visit(int& value) override { value = ReadInt(Here()); }
  void Visit(float& value) override { value = ReadFloat(Here()); }
  void Visit(std::string& value) override { value = Here().get<std::string>(); }
  void Visit(SpriteRef& sprite) override { sprite = Asset(supplies.sprite); }
  void Visit(ClipRef& clip) override { clip = Asset(supplies.clip); }

  void Visit(Vec2& value) override {
    const auto [x, y] = ReadFloats<2>(Here());
    value = {x, y};
  }

  void Visit(Color& value) override {
    const auto [r, g, b, a] = ReadFloats<4>(Here());
    value = {r, g, b, a};
  }

  void Visit(Call& call) override {
    call = {ObjectAt(Here().at(0)), Here().at(1).get<std::string>(),
            Here().at(2).get<std::string>()};
  }

  void VisitChoice(int& value, Choices names) override {
    value = static_cast<int>(ReadIndex(Here(), names.size()));
  }

  // `null` clears the reference, `[3]` means object 3 and `[3, 1]` its second component. A target
  // that was left out leaves the reference empty before the component index is looked at.
  void VisitReference(AnyRef& ref, const RefType& type) override {
    ref = {};
    if (Here().is_null()) return;
    const Ref<SceneObject> object = ObjectAt(Here().at(0));
    if (!object) return;
    Entity* target = object.Get();
    if (Here().size() > 1) {
      const auto components = object->OwnedComponents();
      target = components[ReadIndex(Here()[1], components.size())].get();
    }
    if (!type.accepts(*target)) throw Fault("a reference leads to the wrong kind of thing");
    ref = target;
  }

  Ref<SceneObject> ObjectAt(const Json& index) const {
    return objects[ReadIndex(index, objects.size())].object;
  }

  template <class AssetRef>
  AssetRef Asset(const std::function<AssetRef(const std::string&)>& find) const {
    // Null is a permitted absence, while a key that finds nothing is a fault.
    if (Here().is_null()) return nullptr;
    const auto& key = Here().get_ref<const std::string&>();
    AssetRef asset = find(key);
    if (!asset) throw Fault(fmt::format("no bundle holds {}", key));
    return asset;
  }

  const std::vector<Built>& objects;
  const SceneSupplies& supplies;
  std::vector<const Json*> path;
};

class SceneBuilder {
 public:
  explicit SceneBuilder(const SceneSupplies& supplies) : supplies(supplies) {}

  /// Fields come last, because they may refer to objects further on.
  std::vector<std::shared_ptr<SceneObject>> Build(const Json& scene) {
    for (const Json& record : ReadList(scene.at("objects"), kMostObjects)) {
      objects.push_back(AddObject(record));
    }
    for (const auto& [component, record] : components) {
      reader.Read(*record, [&](Fields& fields) { component->Describe(fields); });
    }
    return std::move(roots);
  }

 private:
  // Returns an empty entry for a debug object that is not wanted, and for a child of an empty
  // entry, so a whole branch drops out while later indexes still fit.
  Built AddObject(const Json& record) {
    if (record.value("debug", false) && !supplies.debug) return {};
    Built built;
    auto name = record.at("name").get<std::string>();
    if (const Json* index = Member(record, "parent")) {
      // Only the entries added so far count, so object 3 naming 3 or more as its parent faults,
      // and no cycle can form.
      const Built& parent = objects[ReadIndex(*index, objects.size())];
      if (!parent.object) return {};
      // Roots have depth 0, so a parent at 63 may still take a child and one at 64 may not.
      if (parent.depth >= kDeepestTree) throw Fault("its objects are nested too deeply");
      built = {parent.object->AddChild(std::move(name)), parent.depth + 1};
    } else {
      built.object = roots.emplace_back(SceneObject::Detached(std::move(name))).get();
    }

    SceneObject& object = *built.object;
    reader.Read(record, [&](Fields& fields) {
      fields("tag", object.tag)("offset", object.offset)("size", object.size)("pivot",
                                                                              object.pivot);
      fields("anchorMin", object.anchorMin)("anchorMax", object.anchorMax);
      fields("rotation", object.rotation)("scale", object.scale);
    });
    object.SetShown(record.value("shown", true));
    if (const Json* list = Member(record, "components")) {
      for (const Json& component : ReadList(*list, kMostComponents))
        AddComponent(object, component);
    }
    return built;
  }

  void AddComponent(SceneObject& object, const Json& record) {
    const auto& className = record.at("class").get_ref<const std::string&>();
    const ClassInfo* info = supplies.classes.Find(className);
    if (!info) throw Fault(fmt::format("this version of the app has no class {}", className));
    Component& component = object.Attach(info->make());
    if (!record.value("enabled", true)) component.SetEnabled(false);
    if (const Json* fields = Member(record, "fields")) components.emplace_back(&component, fields);
  }

  const SceneSupplies& supplies;
  std::vector<std::shared_ptr<SceneObject>> roots;
  std::vector<Built> objects;
  std::vector<std::pair<Component*, const Json*>> components;
  FieldReader reader{objects, supplies};
};

}  // namespace

std::vector<std::shared_ptr<SceneObject>> ReadScene(std::string_view document,
                                                    const SceneSupplies& supplies) {
  try {
    // The parsed document is a temporary that lasts until Build has returned; the builder's field
    // records point into it.
    return SceneBuilder(supplies).Build(ParseUntrusted(document));
  } catch (const Json::exception& error) {
    throw Fault(fmt::format("the scene is malformed: {}", error.what()));
  }
}

}  // namespace engine
