#pragma once

#include "puzzles/slot_input.h"

namespace game {

/// Slots that show a list of marks in turn, and then none.
class MarkInput final : public PictureInput {
 public:
  List<SpriteRef> sprites;
  Color color;

  void Ready() override { ReadySlots(&MarkInput::ChangeMark); }
  void ChangeMark(int slot);

  void Describe(Fields& fields) override;

 private:
  int StateCount(int /*slot*/) const override { return sprites.Count() + 1; }
  void Show(int slot, int state) override;
};

}  // namespace game
