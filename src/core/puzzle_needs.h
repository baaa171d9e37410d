#pragma once

#include <optional>

#include "core/vocabulary.h"

namespace game {

/// What the debug panel reads of the puzzles part: the flags that the puzzle on a view needs
/// before it takes an answer, if the view holds a puzzle.
class PuzzleNeeds {
 public:
  virtual ~PuzzleNeeds() = default;

  virtual std::optional<List<float>> NeedFlagsOn(const SceneObject& view) const = 0;
};

}  // namespace game
