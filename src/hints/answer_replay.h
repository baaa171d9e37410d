#pragma once

#include "core/vocabulary.h"

namespace game {

/// Shows the solution on a copy of a puzzle's object. Slots are put in their solved states at once;
/// presses, drags and picks fill `replay`, which then loops for as long as the copy lives. An
/// object that is no puzzle is left alone. A copy of `patternAnswerHand` traces a pattern.
void ReplayAnswer(SceneObject& copy, Sequence& replay, const Ref<SceneObject>& patternAnswerHand);

}  // namespace game
