#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Every class that a scene can name, from the engine's to the stages', and the script order.
void RegisterGameClasses(engine::Registry& registry);

}  // namespace game
