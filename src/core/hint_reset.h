#pragma once

namespace game {

class SaveManager;

/// What the hint screen does as a flag is set: when that flag ends the step whose hints it lists,
/// their tiles close again, ready for the next step. The hints part gives it.
class HintReset {
 public:
  virtual ~HintReset() = default;

  virtual void ResetFor(const SaveManager& progress, float enableFlagID) const = 0;
};

}  // namespace game
