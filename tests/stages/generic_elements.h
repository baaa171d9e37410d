#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/scene/component.h"

namespace stage_test {

/// Values for a class's fields, by name. For a list, a number is its length.
using Settings = std::map<std::string, std::variant<double, std::string>, std::less<>>;

/// Fills in a component as a scene would, whatever its class. Every list of elements gets twenty,
/// and every reference an object of its own below `holder`, named like "images3", with a
/// transparent image, a canvas group and whatever else the field calls for. Clip i is named "i" and
/// lasts half a second. `pathDuration` is 1; other plain values stay as the class has them.
void GiveGenericElements(engine::Component& component, engine::SceneObject& holder,
                         const Settings& settings = {});

/// A closed door that fades open, with a sound named "door". Returns the object it is on.
engine::Ref<engine::SceneObject> AddGenericDoor(engine::SceneObject& holder);

}  // namespace stage_test
