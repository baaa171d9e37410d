#pragma once

// The actions and loops that any stage may use. Scenes reach them by name, so they have no headers;
// docs/actions.md says what each shows and needs.

namespace engine {
class Registry;
}

namespace game {

void AddSmallLoops(engine::Registry& registry);
void AddParticleLoops(engine::Registry& registry);
void AddPoseResets(engine::Registry& registry);
void AddVirtualButton(engine::Registry& registry);
void AddAnswerOpen(engine::Registry& registry);
void AddFlipbooks(engine::Registry& registry);
void AddKeyActions(engine::Registry& registry);
void AddToolActions(engine::Registry& registry);
void AddPlacingActions(engine::Registry& registry);
void AddItemActions(engine::Registry& registry);

}  // namespace game
