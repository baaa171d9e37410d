/*
 * Fills the caller's registry with this stage's actions first, then its loops.
 */
#pragma once

#include "stages/vocabulary.h"

namespace PublicBath {

using namespace game;

void AddActions(Registry& registry);
void AddLoops(Registry& registry);

inline void Register(Registry& registry) {
  AddActions(registry);
  AddLoops(registry);
}

}  // namespace PublicBath
