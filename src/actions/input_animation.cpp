/*
 * Lists an input's pictures, sprites and doors after the fields of the base action.
 */
#include "actions/input_animation.h"

#include "core/door.h"
#include "engine/ui/image.h"

namespace game {

void InputAnimation::Describe(Fields& fields) {
  Action::Describe(fields);
  fields("animImages", animImages)("spriteArray", spriteArray)("doors", doors);
}

}  // namespace game
