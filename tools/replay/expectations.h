#pragma once

#include "replay/script_line.h"

namespace replay {

class Player;

/// Waits for what the words after "expect" say to be so, or fails with what is so instead.
void Expect(Player& player, Words words);

}  // namespace replay
