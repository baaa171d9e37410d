#pragma once

#include "stages/vocabulary.h"

namespace Concert {

using namespace game;

/// What the item numbers stand for.
// clang-format off
enum class Name {
  None, Scissors, Headphone, Ticket, CurtainSwitch, Punch, Ticket_1, Mic, Flyer, Pedal,
  SlideButton, Score, Balloon, LightSwitch, Tie, MTicket, Mticket_1, MSwitch, MButton, MSwitch_1,
  Button, CurtainSwitch_1,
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

}  // namespace Concert
