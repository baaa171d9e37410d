#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

/// Where a World gets its scenes and resources. What cannot be had is a Fault.
class SceneLibrary {
 public:
  virtual ~SceneLibrary() = default;

  /// The scene that a build index stands for while `currentScene` is the one on screen.
  virtual std::string SceneAt(int buildIndex, std::string_view currentScene) = 0;
  /// The scene's roots, detached, with every field filled in.
  virtual std::vector<std::shared_ptr<SceneObject>> BuildScene(std::string_view name) = 0;

  /// A detached object to make copies of.
  virtual std::shared_ptr<SceneObject> BuildResource(std::string_view name) = 0;
  /// A text that comes with the current scene, or else with the app.
  virtual std::optional<std::string> TextResource(std::string_view name,
                                                  std::string_view currentScene) = 0;
};

}  // namespace engine
