#pragma once

#include "engine/scene/scene_object.h"
#include "pack/scene/literals.h"

namespace pack {

/// Where an object lies in its parent, from its properties and the element it stands for.
engine::Placement Place(const Draft& object, const SceneContext& context);

}  // namespace pack
