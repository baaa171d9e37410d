/*
 * Asks the registered `PuzzleSolutions` for the puzzle on an object and takes the first found;
 * callers that cannot do without one get a fault naming the object's path.
 */
#include "actions/puzzle_solution.h"

#include "core/providers.h"

namespace game {

std::optional<PuzzleSolution> FindPuzzleSolution(const SceneObject& object) {
  return Providers<PuzzleSolutions>::First(
      [&](const PuzzleSolutions& puzzles) { return puzzles.SolutionOn(object); });
}

PuzzleSolution PuzzleSolutionOf(const SceneObject& object) {
  auto solution = FindPuzzleSolution(object);
  if (!solution) throw Fault(fmt::format("{} has no puzzle", object.Path()));
  return *std::move(solution);
}

}  // namespace game
