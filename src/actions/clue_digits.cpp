#include "actions/clue_digits.h"

#include "puzzles/answer.h"

namespace game {

std::string AnswerOf(const SceneObject& puzzle) { return puzzle.Need<Answer>()->answer; }

int DigitOf(char character) {
  if (character < '0' || character > '9') {
    throw Fault(fmt::format("a clue can show only decimal digits, not '{}'", character));
  }
  return character - '0';
}

}  // namespace game
