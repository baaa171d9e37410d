/*
 * Keeps an event's handlers and raises it to the scene's calls and then to them.
 */
#include "engine/scene/event.h"

#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Event::Add(Entity* owner, std::function<void()> handler) {
  // Raise merely skips handlers whose owner is gone, so they are cleared out here.
  std::erase_if(handlers, [](const Handler& old) { return !old.owner; });
  handlers.push_back({owner, std::move(handler)});
}

void Event::Raise() const {
  // Whoever is told may change the lists.
  const Event told = *this;
  for (const Call& call : told.calls) {
    // Asked at its turn, as an earlier call may have destroyed the target.
    if (!call.target) continue;
    if (call.operation == Call::kShow || call.operation == Call::kHide) {
      call.target->SetShown(call.operation == Call::kShow);
    } else {
      call.target->Invoke(call.operation, call.argument);
    }
  }
  for (const Handler& handler : told.handlers) {
    // The snapshot holds handlers, not their owners' lives, so each owner is checked just before
    // its handler runs.
    if (const Entity* owner = handler.owner.Live()) Guard(*owner, handler.run);
  }
}

}  // namespace engine
