/*
 * Declares the registration of the hint components; Registry is taken by reference, so a forward
 * declaration suffices.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterHints(engine::Registry& registry);

}  // namespace game
