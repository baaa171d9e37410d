#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Every stage's own classes, each as "<Stage>.<Class>".
void RegisterStageScripts(engine::Registry& registry);

}  // namespace game
