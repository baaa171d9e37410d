#pragma once

#include <string>

#include "replay/lookup.h"

namespace engine {
class SceneObject;
}

namespace replay {

class Player;

/// The scene, the view, the inventory and everything that can be tapped, a line each.
std::string Survey(const Player& player);

/// Everything that a tap would reach at this moment, parents first.
Objects Tappables();

/// The object and all below it, with their components and places.
std::string Outline(const engine::SceneObject& top);

}  // namespace replay
