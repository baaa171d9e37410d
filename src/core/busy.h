#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// What lets taps fall at present without taking them, or nothing: a fade, the input lock, or a
/// puzzle, door or lift that is still showing the last tap and takes the next only after it.
std::string BusyWith();
inline bool IsBusy() { return !BusyWith().empty(); }

/// Whether a tap that reaches this object falls for one of those reasons.
bool IgnoresTapOn(SceneObject& hit);

}  // namespace game
