#pragma once

#include "stages/vocabulary.h"

namespace SteakHouse {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, code, tape, tape_1, fork, card, receipt, spatula, lever, cup, vanilla, coin, key, box,
  screwdriver, mop, tea, dial, Mcorn, Mhand, Mreceipt, Mchoco, Mcoin, Mbutton,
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

}  // namespace SteakHouse
