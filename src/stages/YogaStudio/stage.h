#pragma once

#include "stages/vocabulary.h"

namespace YogaStudio {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, Ticket, Towel, Plate, Magnet, Watch, Watch_1, Coin, Knob, Bottle, Water, Key_3, Driver, Dryer,
  Key_6, Card, Yogamat, MCard,
};
// clang-format on

void AddLoops(Registry& registry);
void AddOpening(Registry& registry);

inline void Register(Registry& registry) {
  AddLoops(registry);
  AddOpening(registry);
}

}  // namespace YogaStudio
