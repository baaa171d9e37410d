#pragma once

#include "stages/vocabulary.h"

namespace Hinamatsuri {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, Memo, Fue, Hand, Key, Score, Bonbori, Camera, Picture, Odairi, Nekojarashi, Hinaarare_0,
  Scissors, Hinaarare_1, Button, Ohina, MRod, MFish_0, MFish_1, MParts_0, MParts_1, MScissors,
  MNekojarashi, MPicture,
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

}  // namespace Hinamatsuri
