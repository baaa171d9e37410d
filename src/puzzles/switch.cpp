/*
 * Steps each slot through its own pictures, either at once or by way of an animation. `animEnd`
 * shuts out taps while an animation runs, and its completion redraws the slot, rebuilds the input
 * and asks for the check.
 */
#include "puzzles/switch.h"

#include "actions/input_animation.h"
#include "engine/ui/image.h"
#include "puzzles/supplements_manager.h"

namespace game {

void Switch::Describe(Fields& fields) {
  PictureInput::Describe(fields);
  DescribeSets(fields);
  fields("defaultEmpty", defaultEmpty);
}

void Switch::Validate(Complaints& complaints) const {
  if (ValidateSets(FindSlots().Count(), complaints)) PictureInput::Validate(complaints);
}

void Switch::Ready() {
  ReadySlots(&Switch::ChangeSprite);
  GroupSprites();
}

void Switch::ChangeSprite(int slot) {
  if (!animEnd) return;
  if (!inputAnim) return Advance(slot);

  animEnd = false;
  // The slot's state moves on before the animation starts, so the completion below shows the new
  // one from `nows`.
  inputAnim->Play(slot, StepState(slot));
  inputAnim->onComplete = [self = Ref(this), slot] {
    self->Show(slot, self->nows[slot]);
    self->RebuildInput();
    self->animEnd = true;
    self->CheckNextFrame();
  };
}

void Switch::KeepAnswer() {
  const bool solved = IsSolved();
  if (solved) ShowAnswer();
  if (defaultEmpty) return;

  for (int slot = 0; slot < slots.Count(); ++slot) {
    if (solved) {
      Picture(slot)->color = kWhite;
    } else {
      Show(slot, 0);
      // State 0 is a real picture here, so it is made visible unless a supplement's flags still
      // hide the slot.
      if (!SupplementsManager::HoldsBack(*slots[slot])) Picture(slot)->color.a = 1;
    }
  }
}

// Three pictures give four states with a blank and three without; an animated slot gets no extra
// state. The object is searched too, so the count does not depend on `inputAnim` being set.
int Switch::StateCount(int slot) const {
  const bool animated = inputAnim || Object().Get<InputAnimation>();
  return Sets()[slot].sprites.Count() + (defaultEmpty && !animated ? 1 : 0);
}

void Switch::Show(int slot, int state) {
  if (defaultEmpty) {
    // State 2 is the second picture here but the third in the branch below, which counts from 0.
    ShowNumbered(*Picture(slot), spriteArray[slot].sprites, state);
  } else {
    Picture(slot)->sprite = spriteArray[slot].sprites[state];
  }
}

}  // namespace game
