#pragma once

// A door is really opened by whoever an action reports to. Until then the action only shows it.

#include "core/vocabulary.h"

namespace game {

class Door;

/// The door's sound, and its picture fading in beside the story.
Sequence& FadeDoorOpen(Sequence& story, const Ref<Door>& door, float seconds);

/// The door's sound, its open picture in place of the closed one, and what lies behind it.
Sequence& SwapDoorOpen(Sequence& story, const Ref<Door>& door);

}  // namespace game
