/*
 * Declares the one call that registers the shell's component types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterShell(engine::Registry& registry);

}  // namespace game
