/*
 * Logs a fault under the scene path of the entity it arose in.
 */
#include "engine/scene/guard.h"

#include "engine/base/log.h"
#include "engine/scene/ref.h"

namespace engine {

void LogFault(const Entity& where, const std::exception& fault) {
  LogError("{}: {}", where.Path(), fault.what());
}

}  // namespace engine
