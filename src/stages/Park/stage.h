/*
 * One call to Register passes the caller's registry through the stage's actions, inputs and loops,
 * in that order.
 */
#pragma once

#include "stages/vocabulary.h"

namespace Park {

using namespace game;

void AddActions(Registry& registry);
void AddInputs(Registry& registry);
void AddLoops(Registry& registry);

inline void Register(Registry& registry) {
  AddActions(registry);
  AddInputs(registry);
  AddLoops(registry);
}

}  // namespace Park
