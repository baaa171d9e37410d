#pragma once

#include <memory>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/scene/scene_library.h"

namespace engine {

class FileSystem;
class Registry;

struct LibraryOptions {
  /// The packer's output.
  std::string contentFolder;
  /// The scene at build index 0.
  std::string entryScene = "SelectScene";
  /// Builds the objects that scenes hold for debugging.
  bool debug = false;
  /// A stage's scene that is not mounted is then read from the content folder, as if it were part
  /// of the app.
  bool stagesBuiltIn = false;
};

/// The scenes of the app's own bundle and of the stage bundles that are mounted beside it. Build
/// indexes 1 and 2 are the game and clear scenes of the stage being played.
class BundleLibrary final : public SceneLibrary {
 public:
  /// Faults when the app's bundle cannot be read.
  BundleLibrary(const Registry& classes, FileSystem& files, LibraryOptions options);

  /// Faults unless the bundle holds that scene and the scene can be built.
  void Verify(const Bundle& bundle, std::string_view scene) const;
  /// A key that is in use keeps the bundle it has. What was built from a bundle outlives its mount.
  void Mount(std::string key, std::shared_ptr<const Bundle> bundle);
  void Unmount(std::string_view key);
  void UnmountAll() { mounted.clear(); }
  bool IsMounted(std::string_view key) const;

  std::string SceneAt(int buildIndex, std::string_view currentScene) override;
  std::vector<std::shared_ptr<SceneObject>> BuildScene(std::string_view name) override;
  std::shared_ptr<SceneObject> BuildResource(std::string_view name) override;
  std::optional<std::string> TextResource(std::string_view name,
                                          std::string_view currentScene) override;

 private:
  std::shared_ptr<const Bundle> OpenFile(std::string_view path) const;
  std::shared_ptr<const Bundle> BundleWith(std::string_view scene) const;
  std::vector<std::shared_ptr<SceneObject>> Build(const Bundle& bundle, const std::string* document,
                                                  std::string_view name) const;

  const Registry& classes;
  FileSystem& files;
  LibraryOptions options;
  std::shared_ptr<const Bundle> app;
  std::vector<std::pair<std::string, std::shared_ptr<const Bundle>>> mounted;
  /// Where the scene that was built last came from.
  std::shared_ptr<const Bundle> current;
};

/// The running World's library. Faults if it is of another kind.
BundleLibrary& TheBundles();

}  // namespace engine
