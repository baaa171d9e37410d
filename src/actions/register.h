/*
 * Declares the one call that registers the actions, with `Registry` forward-declared.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterActions(engine::Registry& registry);

}  // namespace game
