#pragma once

#include "puzzles/slot_input.h"

namespace game {

/// Pictures that appear with the first press, turn with each further one and then vanish again.
class RotateInput final : public PictureInput {
 public:
  /// One for all slots, or one for each.
  List<SpriteRef> sprites;
  Color color;
  /// Clockwise: a single step, or the angle of every state from 1 on.
  List<int> angles;

  void Ready() override;
  void ChangeRotate(int slot) { Advance(slot); }

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  int StateCount(int slot) const override;
  void Show(int slot, int state) override;
};

}  // namespace game
