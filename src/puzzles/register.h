/*
 * Declares the call that registers the puzzle components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterPuzzles(engine::Registry& registry);

}  // namespace game
