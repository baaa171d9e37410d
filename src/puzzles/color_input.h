#pragma once

#include "puzzles/slot_input.h"

namespace game {

/// Slots that take the colours of a palette in turn, and then none.
class ColorInput final : public PictureInput {
 public:
  List<Color> colors;

  void Ready() override { ReadySlots(&ColorInput::ChangeColor); }
  void ChangeColor(int slot) { Advance(slot); }

  void Describe(Fields& fields) override;

 private:
  int StateCount(int /*slot*/) const override { return colors.Count() + 1; }
  void Show(int slot, int state) override;
};

}  // namespace game
