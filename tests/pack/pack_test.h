/*
 * Packs content that a test has written and loads the bundles back through the engine, so that a
 * test sees what the game would get. Files go under options.content by way of Write and Draw;
 * Repack turns them into bundles in options.out and returns the complaints; Load builds a scene
 * from those bundles. Repack therefore has to run before Load, and again after a change to the
 * content. Gadget is the component whose fields the tests read at the end of that path.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/assets/bundle_library.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/storage/file_system.h"
#include "engine/ui/image.h"
#include "engine/ui/register.h"
#include "pack/packer.h"
#include "support/scratch_folder.h"

namespace pack {

using engine::List;
using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Tool { None, one, two, three };

// A name stands at the index of its enumerator, so the two lists must keep the same order:
// Tool::two is 2, and kNames[2] is "two".
inline engine::Choices ChoicesOf(Tool) {
  static constexpr std::string_view kNames[] = {"None", "one", "two", "three"};
  return kNames;
}

struct Part {
  Tool name = Tool::None;
  float flagID = 0;

  void Describe(engine::Fields& fields) { fields("name", name)("flagID", flagID); }
};

/// Has a field of every kind.
struct Gadget : engine::Component {
  // The 7 shows through when a scene leaves the count unset, which tells a skipped field from one
  // that was given.
  int count = 7;
  std::string words;
  engine::Color tint;
  engine::SpriteRef picture;
  engine::ClipRef clip;
  engine::Event onUse;
  Ref<SceneObject> object;
  List<Ref<engine::Image>> images;
  List<engine::Vec2> path;
  List<Part> parts;

  void Turn(int by) { count += by; }

  void Describe(engine::Fields& fields) override {
    fields("count", count)("words", words)("tint", tint)("picture", picture)("clip", clip);
    fields("onUse", onUse)("object", object)("images", images)("path", path)("parts", parts);
  }

  void Validate(engine::Complaints& complaints) const override {
    if (count < 0) complaints.push_back("it cannot count backwards");
  }
};

/// A content folder of the test's own writing, packed and then loaded as the game would.
class PackTest : public testing::Test {
 protected:
  PackTest() {
    engine::RegisterUi(classes);
    classes.Add<Gadget>("Gadget").Offers("Turn", &Gadget::Turn);
    Write("kit/pieces.yaml", R"(
prefabs:
  Piece:
    params: {kind: required, sprite: required, data: required, others: rest}
    Image: {if: $(kind == 'sprite'), sprite: $sprite}
    tag: $data.tag
)");
  }

  void Write(const std::string& path, const std::string& text) {
    disk.Write(options.content + "/" + path, text);
  }

  /// A sheet of 200 by 100.
  void Draw(const std::string& path, const std::string& elements) {
    Write(path, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)" + elements +
                    "</svg>");
  }

  /// The mistakes, with paths from the content folder.
  std::vector<std::string> Repack() {
    result = Pack(classes, options);
    std::vector<std::string> lines = result.problems.Lines();
    for (std::string& line : lines) {
      // The search starts over after each cut, since a line can name more than one file. The extra
      // character is the slash, so "<content>/app/scene.yaml:6" becomes "app/scene.yaml:6".
      for (size_t at; (at = line.find(options.content)) != line.npos;)
        line.erase(at, options.content.size() + 1);
    }
    return lines;
  }

  /// Returns the scene's first root.
  SceneObject& Load(const std::string& scene, bool debug = false) {
    // A new library for each call, so that nothing an earlier one has opened stands in for the
    // latest pack.
    library.emplace(classes, disk,
                    engine::LibraryOptions{
                        .contentFolder = options.out, .debug = debug, .stagesBuiltIn = true});
    roots = library->BuildScene(scene);
    // The objects belong to roots, so the reference holds until the next Load replaces them. A
    // scene without roots throws here.
    return *roots.at(0);
  }

  static std::vector<std::string> NamesBelow(const SceneObject& object) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& child : object.Children()) names.push_back(child->name);
    return names;
  }

  // Must stay above options, whose paths are built from folder.path: members are initialised in
  // the order they are declared.
  support::ScratchFolder folder;
  engine::Disk disk{engine::Disk::Sync::Never};
  engine::Registry classes;
  PackOptions options{.content = folder.path + "/content",
                      .out = folder.path + "/out",
                      .cache = folder.path + "/cache"};
  PackResult result;
  std::optional<engine::BundleLibrary> library;
  std::vector<std::shared_ptr<SceneObject>> roots;
};

}  // namespace pack
