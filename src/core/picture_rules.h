#pragma once

#include "core/vocabulary.h"

namespace game {

/// The rules by which the flags show and hide pictures, which the puzzles part keeps: a door
/// asks them about what it holds, an action lifts them from what it fades, an opening hides what
/// is not yet due, and the camera's snapshot follows them after a flag is set.
class PictureRules {
 public:
  virtual ~PictureRules() = default;

  /// Whether the object has a rule, and its flags say that it is to be shown.
  virtual bool FlagsShow(const SceneObject& content) const = 0;
  /// Lets the rule on the object hold the picture again, or not.
  virtual void Hold(const SceneObject& picture, bool on) const = 0;
  /// Hides the picture while the rule on it still waits for its need flags.
  virtual void HideUntilDue(const SceneObject& picture) const = 0;
  /// Every rule below the object shows and hides its picture as the flags now say.
  virtual void Follow(const SceneObject& tree) const = 0;
};

}  // namespace game
