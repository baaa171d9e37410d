#pragma once

#include "stages/vocabulary.h"

namespace TwentyTwentyfive {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, scissors, orange, otama, amazake, oke, bdama, oke_1, can, gosyuin, osenkou, osenkou_1,
  sanmata, rope, brush, flower, bati, coin, box, key, can_1, koban, daruma, key_1,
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

}  // namespace TwentyTwentyfive
