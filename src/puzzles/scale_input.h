#pragma once

#include "puzzles/slot_input.h"

namespace game {

/// Pictures that grow from nothing, a step a press.
class ScaleInput final : public PictureInput {
 public:
  SpriteRef sprite;
  int stageCount = 0;
  /// Grow along that axis only.
  bool horizontal = false;
  bool vertical = false;
  /// The scale of every state from 1 on, in place of even steps.
  List<Vec2> scales;

  void Ready() override;
  void ChangeScale(int slot) { Advance(slot); }

  void Describe(Fields& fields) override;

 private:
  int StateCount(int slot) const override;
  void Show(int slot, int state) override;
  Vec2 ScaleOf(int state) const;
};

}  // namespace game
