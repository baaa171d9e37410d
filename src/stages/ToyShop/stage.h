#pragma once

#include "stages/vocabulary.h"

namespace ToyShop {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, Book, Coin, Needle, Ball, Rail, Ticket, Present, Car, Knife, Lego, Driver, Battery, Hammer,
  Key, Number, Lever, Duck, Letter, Pack, MScissors, MCard, MButton, MBattery, MPack,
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

}  // namespace ToyShop
