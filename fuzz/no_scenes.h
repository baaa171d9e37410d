#pragma once

#include "engine/base/fault.h"
#include "engine/scene/scene_library.h"

namespace fuzz {

/// For a World that only keeps files: it never shows a scene.
class NoScenes final : public engine::SceneLibrary {
 public:
  std::string SceneAt(int, std::string_view) override { return {}; }
  std::vector<std::shared_ptr<engine::SceneObject>> BuildScene(std::string_view) override {
    throw engine::Fault("there are no scenes");
  }
  std::shared_ptr<engine::SceneObject> BuildResource(std::string_view) override {
    throw engine::Fault("there are no resources");
  }
  std::optional<std::string> TextResource(std::string_view, std::string_view) override {
    return std::nullopt;
  }
};

}  // namespace fuzz
