/*
 * Gathers the stage's actions, loops and opening behind a single Register call that adds them to
 * the given registry.
 */
#pragma once

#include "stages/vocabulary.h"

namespace BeachHouse {

using namespace game;

void AddActions(Registry& registry);
void AddLoops(Registry& registry);
void AddOpening(Registry& registry);

inline void Register(Registry& registry) {
  AddActions(registry);
  AddLoops(registry);
  AddOpening(registry);
}

}  // namespace BeachHouse
