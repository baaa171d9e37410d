/*
 * Declares RegisterAds, which is handed the engine's registry by reference.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterAds(engine::Registry& registry);

}  // namespace game
