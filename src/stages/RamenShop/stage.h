#pragma once

#include "stages/vocabulary.h"

namespace RamenShop {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, paper, cloth, battery, chocin, chocin_1, shamoji, key, chopsticks, yen, net, renge, ramen,
  timer, scissors, pin, MYen, MMen, MKaedama, MTimer, MButton, MRamen,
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

}  // namespace RamenShop
