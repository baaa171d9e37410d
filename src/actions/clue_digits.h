#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// The answer of the puzzle on that object.
std::string AnswerOf(const SceneObject& puzzle);

/// Faults on anything but 0 to 9.
int DigitOf(char character);

}  // namespace game
