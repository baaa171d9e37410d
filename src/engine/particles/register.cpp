/*
 * Makes the particle component known to a registry under its class name.
 */
#include "engine/particles/register.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterParticles(Registry& registry) { registry.Add<ParticleSystem>("ParticleSystem"); }

}  // namespace engine
