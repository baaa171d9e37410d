/*
 * Steps a slot through its marks and draws each state with ShowNumbered, which SwitchSupplements
 * also uses for rows with defaultEmpty.
 */
#include "puzzles/mark_input.h"

#include "engine/ui/image.h"
#include "puzzles/sprite_sets.h"

namespace game {

void MarkInput::Describe(Fields& fields) {
  PictureInput::Describe(fields);
  fields("sprites", sprites)("color", color);
}

void MarkInput::ChangeMark(int slot) {
  LogInfo("{}", slot);
  Advance(slot);
}

void MarkInput::Show(int slot, int state) { ShowNumbered(*Picture(slot), sprites, state, color); }

}  // namespace game
