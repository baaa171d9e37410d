#include "stages/generic_elements.h"

#include <set>
#include <vector>

#include "core/door.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace stage_test {
namespace {

using namespace game;

constexpr std::size_t kListLength = 20;
constexpr std::size_t kInnerListLength = 4;

/// What the game fills in as it runs, and what would keep a class from playing.
const std::set<std::string_view> kLeftAlone = {"ses",       "startPositions", "startScales",
                                               "warpBacks", "needFlagIDs",    "cover"};

ClipRef ClipNamed(std::string name) { return std::make_shared<Clip>(Clip{std::move(name), 0.5f}); }

// Gives a door the picture, canvas group, sound and open sprite it refers to. The clip's name is
// what tests hear when the door sounds.
void FitOut(Door& door) {
  const auto picture = door.Object().AddChild("doorImage");
  door.doorImage = picture->Add<Image>();
  door.doorCanvas = picture->Add<CanvasGroup>();
  door.doorSound = picture->Add<SoundSource>();
  door.doorSound->clip = ClipNamed("door");
  door.openSprite = std::make_shared<Sprite>(Sprite{.name = "open"});
}

class Filler final : public Fields {
 public:
  Filler(SceneObject& holder, const Settings& settings) : holder(holder), settings(settings) {}

 private:
  // A refused field pushes no name, so LeaveField may follow only an accepted one; otherwise it
  // would pop the name of an enclosing field.
  bool EnterField(std::string_view name) override {
    if (kLeftAlone.contains(name) && !settings.contains(name)) return false;
    names.emplace_back(name);
    return true;
  }
  void LeaveField() override { names.pop_back(); }

  // The index stack is empty for an outer list, which gets 20 elements, and not for a list inside
  // a list, which gets 4. A setting under the field's name replaces either length.
  std::size_t EnterList(std::size_t) override {
    return static_cast<std::size_t>(Number(indexes.empty() ? kListLength : kInnerListLength));
  }
  void EnterElement(std::size_t index) override { indexes.push_back(static_cast<int>(index)); }
  void LeaveElement() override { indexes.pop_back(); }

  void Visit(bool& value) override { value = Number(value) != 0; }
  void Visit(int& value) override { value = static_cast<int>(Number(value)); }
  void VisitChoice(int& value, Choices) override { Visit(value); }
  // In a list a float is 1 whatever the settings say, because there the number given is the list's
  // length.
  void Visit(float& value) override {
    value = InList() ? 1 : static_cast<float>(Number(names.back() == "pathDuration" ? 1 : value));
  }
  void Visit(std::string& text) override {
    if (InList()) {
      text = ElementName();
    } else if (const auto given = settings.find(names.back()); given != settings.end()) {
      text = std::get<std::string>(given->second);
    }
  }
  // Points in a list are spaced evenly: index 0 gives (10, 20) and index 3 gives (40, 80). A point
  // outside a list keeps its value.
  void Visit(Vec2& point) override {
    if (InList()) point = Vec2{10, 20} * static_cast<float>(indexes.back() + 1);
  }
  void Visit(Color&) override {}
  void Visit(Call&) override {}
  void Visit(SpriteRef& sprite) override {
    sprite = std::make_shared<Sprite>(Sprite{.name = ElementName()});
  }
  // Clips in a list are named by index alone, so that a run of sounds reads like "0 1 2"; a single
  // clip takes its field's name.
  void Visit(ClipRef& clip) override {
    clip = ClipNamed(InList() ? std::to_string(indexes.back()) : names.back());
  }

  void VisitReference(AnyRef& ref, const RefType& type) override {
    const auto element = holder.AddChild(ElementName());
    const auto image = element->Add<Image>();
    image->color = kClearWhite;
    const auto group = element->Add<CanvasGroup>();

    // The first of the three that the field accepts wins, so an image is preferred to a canvas
    // group where both would do.
    for (Entity* ready : std::initializer_list<Entity*>{element.Get(), image.Get(), group.Get()}) {
      if (!type.accepts(*ready)) continue;
      ref = ready;
      return;
    }
    ref = &AddAccepted(*element, type);
  }

  // Tries a fresh component of each class and attaches the first one that fits. The order of the
  // names therefore decides what a broadly typed field gets, and a field of a new kind needs its
  // class added to the list, or this throws.
  static Component& AddAccepted(SceneObject& element, const RefType& type) {
    for (const char* name :
         {"ParticleSystem", "RichText", "SoundSource", "SpriteMask", "Door", "Steam"}) {
      const auto candidate = TheWorld().Classes().Find(name)->make();
      if (!type.accepts(*candidate)) continue;
      Component& added = element.Attach(candidate);
      // A door's own references are not visited here, so they have to be set by hand.
      if (auto* door = dynamic_cast<Door*>(&added)) FitOut(*door);
      return added;
    }
    throw Fault("there is no generic " + TypeName(type.type));
  }

  bool InList() const { return !indexes.empty(); }
  // Only the innermost index is used, so names repeat across the elements of an outer list.
  std::string ElementName() const {
    return InList() ? names.back() + std::to_string(indexes.back()) : names.back();
  }
  // The setting must hold a number: std::get throws if it is text.
  double Number(double otherwise) const {
    const auto given = settings.find(names.back());
    return given == settings.end() ? otherwise : std::get<double>(given->second);
  }

  // Borrowed, as are the settings; the filler lives for a single Describe call.
  SceneObject& holder;
  const Settings& settings;
  std::vector<std::string> names;
  std::vector<int> indexes;
};

}  // namespace

Ref<SceneObject> AddGenericDoor(SceneObject& holder) {
  const auto region = holder.AddChild("door");
  FitOut(*region->Add<Door>());
  return region;
}

void GiveGenericElements(Component& component, SceneObject& holder, const Settings& settings) {
  Filler filler(holder, settings);
  component.Describe(filler);
}

}  // namespace stage_test
