#pragma once

#include "stages/vocabulary.h"

/// The cafe's items go by this spelling of its name.
namespace HawaiianCafe {

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, lei, straw, coconut, nuts, memo, guitar, button, score, ukulele, mug, teeth, cofee, m, l,
  key, a, bongo, recipt, box, chocolate, MNuts, MTeeth, bell,
};
// clang-format on

}  // namespace HawaiianCafe

namespace HawaianCafe {

using namespace game;

void AddActions(Registry& registry);
void AddLoops(Registry& registry);
void AddOpening(Registry& registry);

inline void Register(Registry& registry) {
  AddActions(registry);
  AddLoops(registry);
  AddOpening(registry);
}

}  // namespace HawaianCafe
