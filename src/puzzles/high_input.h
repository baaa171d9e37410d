#pragma once

#include "puzzles/slot_input.h"

namespace game {

/// Gauges. Each slot is a bar under "Mask" that moves by its own length in `stageCount` steps: up
/// when it is taller than wide, else to the right.
class HighInput final : public SlotInput {
 public:
  int stageCount = 0;
  /// Down or to the left.
  bool reverse = false;
  List<Vec2> startPositions;

  void Ready() override;
  void ChangeHigh(int slot) { Advance(slot); }

  void Describe(Fields& fields) override;

 private:
  List<Ref<SceneObject>> FindSlots() const override;
  int StateCount(int /*slot*/) const override { return stageCount + 1; }
  void Show(int slot, int state) override;
};

}  // namespace game
