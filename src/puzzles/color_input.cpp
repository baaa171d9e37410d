/*
 * Paints a slot from the palette: state 0 is clear, and state 2 takes colors[1].
 */
#include "puzzles/color_input.h"

#include "engine/ui/image.h"

namespace game {

void ColorInput::Describe(Fields& fields) {
  PictureInput::Describe(fields);
  fields("colors", colors);
}

void ColorInput::Show(int slot, int state) {
  Picture(slot)->color = state > 0 ? colors[state - 1] : kClearWhite;
}

}  // namespace game
