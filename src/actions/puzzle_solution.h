#pragma once

#include <optional>
#include <string>

#include "core/item.h"

namespace game {

/// What the actions read of a puzzle: its answer, which a clue spells out, and what solving it
/// brings about, which an answer animation shows before it is done for real.
struct PuzzleSolution {
  std::string answer;
  Item::Name getItem = Item::Name::None;
  /// The door that it opens, if any.
  Ref<SceneObject> openTouch;
  /// The view that it moves to. Wins over `goBack`.
  Ref<SceneObject> WarpID;
  bool goBack = false;
};

/// How the actions find the puzzle on an object. The puzzles give it.
class PuzzleSolutions {
 public:
  virtual ~PuzzleSolutions() = default;

  /// None when the object carries no puzzle.
  virtual std::optional<PuzzleSolution> SolutionOn(const SceneObject& object) const = 0;
};

/// The puzzle on the object, if it carries one.
std::optional<PuzzleSolution> FindPuzzleSolution(const SceneObject& object);
/// The puzzle on the object; a fault when there is none.
PuzzleSolution PuzzleSolutionOf(const SceneObject& object);

}  // namespace game
