/*
 * Queues entities for destruction with the world's Lifecycle, and tells an empty reference from
 * one whose target was freed.
 */
#include "engine/scene/ref.h"

#include "engine/base/fault.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace engine {

void Entity::Destroy() { TheWorld().Life().DestroyAtEndOfFrame(*this); }

void AnyRef::ThrowMissing() const {
  throw Fault(target ? "used a reference to something destroyed" : "used an empty reference");
}

}  // namespace engine
