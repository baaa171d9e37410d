#pragma once

#include "stages/vocabulary.h"

namespace Chapel {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, Bible, Button, DoorKey, Flower, Box, Ring, Eracer, Match, BirdKey, Pen, Parts, Rope, Gown,
  Cross, MDriver_1, MDriver_2, MRope, MBible, MLetter, MDriver,
};
// clang-format on

void AddActions(Registry& registry);
void AddLoops(Registry& registry);
void AddOpening(Registry& registry);

inline void Register(Registry& registry) {
  AddActions(registry);
  AddLoops(registry);
  AddOpening(registry);
}

}  // namespace Chapel
