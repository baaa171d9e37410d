#pragma once

#include <memory>

namespace engine {

class Registry;
class SceneObject;

/// A detached copy of an object and everything below it, made from the components' field lists.
std::shared_ptr<SceneObject> CopyTree(const SceneObject& source, const Registry& classes);

}  // namespace engine
