#pragma once

#include "stages/vocabulary.h"

namespace School {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, Box, Chalk, Button, Stick, Redpencil, Test1, Clock_0, Battery, Clock_1, hand, Test2, Net,
  Key, Hat, Feed, Test3, Cutter, Backpack, MPin, MTablet_0, MTablet_1, MBanana,
};
// clang-format on

void AddActions(Registry& registry);
void AddAnswers(Registry& registry);
void AddLoops(Registry& registry);
void AddOpening(Registry& registry);

inline void Register(Registry& registry) {
  AddActions(registry);
  AddAnswers(registry);
  AddLoops(registry);
  AddOpening(registry);
}

}  // namespace School
