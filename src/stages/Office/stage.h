#pragma once

#include "stages/vocabulary.h"

namespace Office {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, cardcase, card, knocker, timecard, timecard_1, book, red, stamp, pdca, handle, check, mouse,
  usb, magnet, diale, glaph, seed, cutter, eracer,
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

}  // namespace Office
