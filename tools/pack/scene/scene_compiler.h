#pragma once

#include <map>
#include <string>

#include "pack/problems.h"
#include "pack/scene/scene_context.h"

namespace pack {

/// By the keys that bundles file them under.
struct UsedAssets {
  std::map<std::string, Artwork> sprites;
  std::map<std::string, const NamedSound*> sounds;
};

struct CompiledScene {
  /// For `engine::ReadScene`.
  std::string document;
  UsedAssets assets;
  /// The objects and their components, a line each, for people.
  std::string outline;
};

/// Expands and checks a scene. The result is of no use if `problems` has grown.
CompiledScene CompileScene(const Value& description, const SceneContext& context,
                           Problems& problems);

}  // namespace pack
