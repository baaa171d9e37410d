/*
 * Turns dials step by step and spells the state of each as a hexadecimal digit. A press moves the
 * state on and rebuilds the input at once, while the picture catches up over the duration; animEnd
 * holds back further presses until then.
 */
#include "puzzles/rotate.h"

#include <cmath>
#include "core/radix_convert.h"
#include "engine/audio/sound_source.h"

namespace game {

void Rotate::Describe(Fields& fields) {
  SlotInput::Describe(fields);
  fields("angle", angle)("duration", duration)("symmetry", symmetry);
}

void Rotate::Ready() {
  ReadySlots(&Rotate::ChangeDegree);
  for (int slot = 0; slot < slots.Count(); ++slot) {
    nows[slot] = static_cast<int>(std::abs(NormalizeAngle(slots[slot]->rotation))) / angle;
  }
}

void Rotate::ChangeDegree(int slot) {
  AwaitCheck();
  if (!animEnd) return;
  animEnd = false;
  StepState(slot);
  inputSE->Play();
  // Turns by one step from where the dial is, so going from the last state to 0 continues
  // clockwise instead of spinning back.
  Animate(RotateBy(slots[slot], RotationOf(1), duration)).OnComplete([this] { animEnd = true; });
  RebuildInput();
}

void Rotate::KeepAnswer() {
  if (IsSolved()) ShowAnswer();
}

float Rotate::NormalizeAngle(float degrees) {
  const float wrapped = WrapDegrees(degrees);
  // 270 becomes -90, while 180 stays 180.
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

int Rotate::StateCount(int /*slot*/) const {
  // An angle of 45 gives 8 states, or 4 with symmetry. Without a positive angle there are none,
  // which also avoids dividing by zero.
  return angle > 0 ? 360 / angle / (symmetry ? 2 : 1) : 0;
}

void Rotate::Show(int slot, int state) { slots[slot]->rotation = RotationOf(state); }

std::string Rotate::Spell(int state) const { return fmt::format("{:X}", state); }

std::optional<int> Rotate::Read(const std::string& symbol) const {
  const int state = RadixConvert::GetDigitFromNumber(symbol[0]);
  // Spelling the state again accepts only the exact form the input uses: "a" is refused, since 10
  // is spelt "A".
  if (state < 0 || Spell(state) != symbol) return std::nullopt;
  return state;
}

}  // namespace game
