/*
 * Finds the bundle that holds a scene and builds the scene's objects from it. The app's own bundle
 * is opened on construction and supplies resources, as well as the sprites, clips and texts that a
 * stage's bundle lacks. Other bundles are mounted under a key or, when stages are built in, opened
 * from the content folder as a scene is asked for. BuildScene remembers the bundle it used last,
 * and TextResource looks there before it turns to the app.
 */
#include "engine/assets/bundle_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/assets/content_layout.h"
#include "engine/assets/scene_reader.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/file_system.h"

namespace engine {
namespace {

// "beach_2" gives "beach". A name without an underscore comes back whole, which SceneAt takes as a
// sign that the scene belongs to no stage.
std::string_view StageOf(std::string_view scene) { return scene.substr(0, scene.find('_')); }

}  // namespace

// OpenFile reads the members files and options, so the class must declare both before app for them
// to be initialised by then.
BundleLibrary::BundleLibrary(const Registry& classes, FileSystem& files, LibraryOptions options)
    : classes(classes), files(files), options(std::move(options)), app(OpenFile(kAppBundleFile)) {}

// Builds the whole scene and drops the result, so a scene that cannot be built faults here, while
// the current bundle stays as it is.
void BundleLibrary::Verify(const Bundle& bundle, std::string_view scene) const {
  Build(bundle, bundle.Scene(scene), scene);
}

void BundleLibrary::Mount(std::string key, std::shared_ptr<const Bundle> bundle) {
  // A key that is already mounted keeps its bundle and the new one is dropped; to replace it,
  // unmount the key first.
  if (!IsMounted(key)) mounted.emplace_back(std::move(key), std::move(bundle));
}

void BundleLibrary::Unmount(std::string_view key) {
  std::erase_if(mounted, [&](const auto& mount) { return mount.first == key; });
}

bool BundleLibrary::IsMounted(std::string_view key) const {
  return std::ranges::any_of(mounted, [&](const auto& mount) { return mount.first == key; });
}

std::string BundleLibrary::SceneAt(int buildIndex, std::string_view currentScene) {
  if (buildIndex == 0) return options.entryScene;
  // A negative index turns into a huge number here, so the range check below catches it too.
  const auto part = static_cast<std::size_t>(buildIndex);
  if (part >= kStageParts.size() || StageOf(currentScene) == currentScene) {
    throw Fault(fmt::format("{} has no scene at build index {}", currentScene, buildIndex));
  }
  return kStageParts[part].SceneName(StageOf(currentScene));
}

std::vector<std::shared_ptr<SceneObject>> BundleLibrary::BuildScene(std::string_view name) {
  const std::shared_ptr<const Bundle> bundle = BundleWith(name);
  auto roots = Build(*bundle, bundle->Scene(name), name);
  // Set only once the build has succeeded; after a fault, texts still come from the bundle of the
  // scene before.
  current = bundle;
  return roots;
}

std::shared_ptr<SceneObject> BundleLibrary::BuildResource(std::string_view name) {
  const auto roots = Build(*app, app->Resource(name), name);
  if (roots.size() != 1) throw Fault(fmt::format("the resource {} is not one object", name));
  return roots[0];
}

std::optional<std::string> BundleLibrary::TextResource(std::string_view name,
                                                       std::string_view currentScene) {
  // The current bundle counts only if it holds the scene asked about, so a text is not taken from
  // a bundle without that scene.
  const std::string* text = current && current->Scene(currentScene) ? current->Text(name) : nullptr;
  if (!text) text = app->Text(name);
  return text ? std::optional(*text) : std::nullopt;
}

std::shared_ptr<const Bundle> BundleLibrary::OpenFile(std::string_view path) const {
  const std::string file = fmt::format("{}/{}", options.contentFolder, path);
  // A stage built into the app is read afresh for each of its scenes, with nothing to fall back
  // on: a read that fails once is tried again before the scene is given up, so that one bad read
  // neither stops the app at its first scene nor leaves a player locked in at the end of a stage.
  std::optional<std::string> bytes;
  try {
    bytes = files.Read(file);
  } catch (const std::exception& error) {
    LogWarning("{} could not be read ({}), and is read again", file, error.what());
    bytes = files.Read(file);
  }
  // Only a read that throws is tried again. A file reported as absent faults at once, and a second
  // exception goes on to the caller.
  if (!bytes) throw Fault(fmt::format("{} is missing", file));
  return Bundle::Open(*bytes);
}

/// The app comes first, so that no download can stand in for one of its scenes.
std::shared_ptr<const Bundle> BundleLibrary::BundleWith(std::string_view scene) const {
  if (app->Scene(scene)) return app;
  // Searched from the newest mount back, so of two bundles with the same scene the later one is
  // used.
  for (const auto& [key, bundle] : mounted | std::views::reverse) {
    if (bundle->Scene(scene)) return bundle;
  }
  const std::string_view stage = StageOf(scene);
  for (const StagePart& part : kStageParts) {
    // The stage's name becomes part of a path, so one with a slash is not opened and ends in the
    // fault below.
    if (options.stagesBuiltIn && part.SceneName(stage) == scene && stage.find('/') == stage.npos) {
      return OpenFile(fmt::format("{}/{}", kStoreFolder, part.StorePath(stage)));
    }
  }
  throw Fault(fmt::format("no bundle holds the scene {}", scene));
}

std::vector<std::shared_ptr<SceneObject>> BundleLibrary::Build(const Bundle& bundle,
                                                               const std::string* document,
                                                               std::string_view name) const {
  if (!document) throw Fault(fmt::format("the bundle does not hold {}", name));
  // The inner function copies find, a parameter that is gone once ownOrShared returns, but refers
  // to the bundle, so the lookups are meant for use during this call only.
  const auto ownOrShared = [&](auto find) {
    return [&, find](const std::string& key) {
      auto own = (bundle.*find)(key);
      return own ? own : (*app.*find)(key);
    };
  };
  return ReadScene(*document, {classes, ownOrShared(&Bundle::FindSprite),
                               ownOrShared(&Bundle::FindClip), options.debug});
}

BundleLibrary& TheBundles() {
  auto* library = dynamic_cast<BundleLibrary*>(&TheWorld().Library());
  if (!library) throw Fault("this world's scenes do not come from bundles");
  return *library;
}

}  // namespace engine
