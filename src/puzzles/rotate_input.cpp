/*
 * Cycles each picture through a hidden state 0 and a number of visible, turned states. Presses go
 * through the shared Advance, which relies on StateCount for the cycle and on Show for the look.
 */
#include "puzzles/rotate_input.h"

#include "engine/ui/image.h"

namespace game {

void RotateInput::Describe(Fields& fields) {
  PictureInput::Describe(fields);
  fields("sprites", sprites)("color", color)("angles", angles);
}

void RotateInput::Validate(Complaints& complaints) const {
  PictureInput::Validate(complaints);
  if (sprites.size() != 1 && sprites.size() != FindSlots().size()) {
    complaints.push_back("it needs one sprite, or one for each slot");
  }
}

void RotateInput::Ready() {
  ReadySlots(&RotateInput::ChangeRotate);
  for (int slot = 0; slot < slots.Count(); ++slot) {
    // A single sprite serves all slots.
    Picture(slot)->sprite = sprites[sprites.size() == 1 ? 0 : slot];
    Picture(slot)->color = color;
  }
}

int RotateInput::StateCount(int /*slot*/) const {
  if (angles.size() != 1) return angles.Count() + 1;
  // The extra state is the hidden one: a step of 90 gives four directions and 5 states.
  return angles[0] > 0 ? 360 / angles[0] + 1 : 1;
}

void RotateInput::Show(int slot, int state) {
  int clockwise = 0;
  // State 1 is unturned when there is a single step, so with 90 state 3 stands at 180. A longer
  // list is read from index 0 for state 1.
  if (state > 0) clockwise = angles.size() == 1 ? angles[0] * (state - 1) : angles[state - 1];
  slots[slot]->rotation = static_cast<float>(-clockwise);
  Picture(slot)->color.a = state > 0 ? 1 : 0;
}

}  // namespace game
