/*
 * Reads a puzzle's answer and turns its characters into numbers a clue can act out: '7' gives 7.
 */
#include "actions/clue_digits.h"

#include "actions/puzzle_solution.h"

namespace game {

std::string AnswerOf(const SceneObject& puzzle) { return PuzzleSolutionOf(puzzle).answer; }

int DigitOf(char character) {
  if (character < '0' || character > '9') {
    throw Fault(fmt::format("a clue can show only decimal digits, not '{}'", character));
  }
  return character - '0';
}

}  // namespace game
