/*
 * Gives puzzles answers that they could never reach and expects `Validate` to name the mistake.
 * Each row overwrites the answer of the puzzle in one view, and the expected text must occur in
 * one of the collected complaints; others may stand beside it.
 */
#include "puzzles/workshop.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Packing = Workshop;

TEST_F(Packing, RefusesAnAnswerThatThePuzzleCannotProduce) {
  // Digits in an answer count from 0, so six buttons are 0 to 5 and the 6 in "16" is the first
  // number out of range. Other rows have the wrong length, or a combination that the puzzle's own
  // rules exclude.
  const struct {
    const char *view, *answer, *complaint;
  } cases[] = {{"11", "", "no answer"},
               {"11", "12", "each of the 3 slots"},
               {"11", "124", "'4' is none of the 4 states"},
               {"12", "150", "'5' is none of the 5 states"},
               {"13", "400", "'4' is none of the 4 states"},
               {"14", "00x", "'x' is none"},
               {"15", "500", "'5' is none of the 5 states"},
               {"16", "500", "'5' is none of the 5 states"},
               {"27", "03", "'3' is none of the 3 states"},
               {"17", "1233", "cannot be laid"},
               {"18", "COT", "'O' is none"},
               {"19", "500", "'5' is none of the 5 states"},
               {"21", "004", "'4' is none of the 4 states"},
               {"22", "16", "'6' is none of the 6 buttons"},
               {"25", "121", "counts once"},
               {"23", "040", "cannot be drawn"},
               {"23", "09", "cannot be drawn"},
               {"24", "102", "'2' is none of the 2 clouds"},
               {"24", "10", "each of the 3 steps"}};
  for (const auto& c : cases) {
    const auto puzzle = PuzzleIn(c.view);
    puzzle->answer = c.answer;
    Complaints complaints;
    puzzle->Validate(complaints);
    EXPECT_THAT(complaints, Contains(HasSubstr(c.complaint))) << c.view;
  }
}

}  // namespace
}  // namespace game
