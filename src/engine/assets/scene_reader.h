#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/clip.h"
#include "engine/assets/sprite.h"

namespace engine {

class Registry;
class SceneObject;

/// What a compiled scene's names stand for.
struct SceneSupplies {
  const Registry& classes;
  std::function<SpriteRef(const std::string& key)> sprite;
  std::function<ClipRef(const std::string& key)> clip;
  /// Whether the objects that are meant for debugging are built too.
  bool debug = false;
};

/// Builds the detached roots of a compiled scene. Faults on anything that the packer would not have
/// written.
///
/// The document is `{"objects": [...]}`, parents before their children. A reference is the target's
/// position in that list, followed for a component by its position on the object.
std::vector<std::shared_ptr<SceneObject>> ReadScene(std::string_view document,
                                                    const SceneSupplies& supplies);

}  // namespace engine
