/*
 * Enters the Station stage's actions and opening in one registry.
 */
#pragma once

#include "stages/vocabulary.h"

namespace Station {

using namespace game;

void AddActions(Registry& registry);
void AddOpening(Registry& registry);

// Inline, so several sources can include this definition.
inline void Register(Registry& registry) {
  AddActions(registry);
  AddOpening(registry);
}

}  // namespace Station
