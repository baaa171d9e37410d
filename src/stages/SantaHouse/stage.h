/*
 * Gathers the stage's actions, answers and loops behind one Register call, which adds them under
 * "SantaHouse." names.
 */
#pragma once

#include "stages/vocabulary.h"

namespace SantaHouse {

using namespace game;

void AddActions(Registry& registry);
void AddAnswers(Registry& registry);
void AddLoops(Registry& registry);

inline void Register(Registry& registry) {
  AddActions(registry);
  AddAnswers(registry);
  AddLoops(registry);
}

}  // namespace SantaHouse
