#pragma once

#include <functional>
#include <string>

#include "core/vocabulary.h"

namespace game {

/// What lets taps fall at present without taking them, or nothing: a fade, the input lock, a
/// puzzle, door or lift that is still showing the last tap and takes the next only after it, a
/// puzzle about to check an answer entered before it could take one, or whatever else has said
/// it is busy below.
std::string BusyWith();
inline bool IsBusy() { return !BusyWith().empty(); }

/// Whether a tap that reaches this object, or nothing where `hit` is null, falls for one of those
/// reasons.
bool IgnoresTapOn(SceneObject* hit);

/// What taps do while a holder below is busy.
enum class TapsMeanwhile {
  /// Fall wherever they land: a notice that stands for a moment, a button that waits.
  Fall,
  /// Are taken by what is under them, though something is on its way that will cover it.
  AreTaken,
};

/// Makes the game busy whenever `busy` holds while `holder` runs, for as long as the holder
/// lives. For what is not a fade, a lock or a press: a dialog on its way, a button that takes taps
/// only after a while, a notice that stands for a moment.
void BusyWhile(Component& holder, std::function<bool()> busy,
               TapsMeanwhile taps = TapsMeanwhile::Fall);

/// The same, with taps falling everywhere but on what `takes` accepts: a button that works all the
/// while, on a screen that is otherwise still waiting for its time to pass.
void BusyWhile(Component& holder, std::function<bool()> busy,
               std::function<bool(const SceneObject& hit)> takes);

}  // namespace game
