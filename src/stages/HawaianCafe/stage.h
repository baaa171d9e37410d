#pragma once

#include "stages/vocabulary.h"

namespace HawaianCafe {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, Lei, Straw, Coconut, Nuts, Memo, Guitar, Button, Score, Ukulele, Mug, Teeth, Cofee, M, L,
  Key, A, Bongo, Recipt, Box, Chocolate, MNuts, MTeeth, Bell,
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

}  // namespace HawaianCafe
