#pragma once

#include "stages/vocabulary.h"

namespace Camp {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, LanternOff, Pan, Bulb, LanternOn, Pole, Kama, Champagne_0, Gloves, Rice, Opener,
  Champagne_1, KeyParts_1, KeyParts_2, Key, Ax, Button, Number, Cloth, MNumber, MCloth, MNeedle,
  MThinNeedle, MCarKey,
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

}  // namespace Camp
