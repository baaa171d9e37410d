#pragma once

namespace game {

/// Gives the core what the puzzles do for it: readying and restoring puzzles, the supplements'
/// rules, guides that start again, progress frozen in copies, a press still being shown, and the
/// flags a puzzle needs. Gives the actions what they read of a puzzle's solution.
void GivePuzzleJobsToThePartsBelow();

}  // namespace game
