/*
 * Looks up a root by exact name; the first match wins.
 */
#include "core/scene_names.h"

namespace game {

Ref<SceneObject> FindRoot(std::string_view name) {
  for (const auto& root : TheWorld().Roots()) {
    if (root->name == name) return root.get();
  }
  return {};
}

}  // namespace game
