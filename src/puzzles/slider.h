#pragma once

#include "puzzles/slot_input.h"

namespace game {

/// Pieces that slide along their tracks, a stop a press. The first piece's track runs from where it
/// starts to the opposite place across the middle of "Images"; the others are as long.
class Slider final : public SlotInput {
 public:
  /// The stops on a track.
  int stageCount = 0;
  bool horizontal = false;
  float duration = 0;
  List<Vec2> startPositions;

  void Ready() override;
  void SliderSprite(int slot);

  void Describe(Fields& fields) override;

 private:
  float PressDuration() const override { return duration; }
  int StateCount(int /*slot*/) const override { return stageCount; }
  void Show(int slot, int state) override;
  Vec2 StopOf(int slot, int state) const;
};

}  // namespace game
