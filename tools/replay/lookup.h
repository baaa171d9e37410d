#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace replay {

using Objects = engine::List<engine::Ref<engine::SceneObject>>;

/// Every object of the running World, active or not, parents first.
Objects AllObjects();

/// All that a name fits: `lid`, `box/lid` (somewhere below a `box`) or `/its/whole/path`. The top
/// of a copy also answers to its original's name.
Objects Matches(std::string_view name);

/// Those of them that are direct children all the way, if that leaves any.
Objects Closest(Objects matches, std::string_view name);

/// "a/b, c/d and 3 more", for messages.
std::string Listed(const Objects& objects);

}  // namespace replay
