#pragma once

namespace game {

class SaveManager;

/// The crown on a clear, which the shell awards: as a step is done, it saves the gold crown if
/// the flags now earn it, so that the crown is saved with the step that earns it.
class ClearCrown {
 public:
  virtual ~ClearCrown() = default;

  virtual void KeepEarnedBy(const SaveManager& progress) const = 0;
};

}  // namespace game
