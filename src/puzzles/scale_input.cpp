/*
 * Grows pictures from nothing through a number of stages, either in even steps or by a given list
 * of scales. Ready makes them opaque but of zero size, which is the look of state 0.
 */
#include "puzzles/scale_input.h"

#include "engine/ui/image.h"

namespace game {

void ScaleInput::Describe(Fields& fields) {
  PictureInput::Describe(fields);
  fields("sprite", sprite)("stageCount", stageCount)("scales", scales);
  fields("horizontal", horizontal)("vertical", vertical);
}

void ScaleInput::Ready() {
  ReadySlots(&ScaleInput::ChangeScale);
  for (int slot = 0; slot < slots.Count(); ++slot) {
    Picture(slot)->sprite = sprite;
    Picture(slot)->color.a = 1;
    slots[slot]->scale = {};
  }
}

int ScaleInput::StateCount(int /*slot*/) const {
  // One more than the stages, for the state in which nothing shows.
  return (scales.empty() ? stageCount : scales.Count()) + 1;
}

void ScaleInput::Show(int slot, int state) { slots[slot]->scale = ScaleOf(state); }

Vec2 ScaleInput::ScaleOf(int state) const {
  if (!scales.empty()) return state > 0 ? scales[state - 1] : Vec2{};
  // With a stageCount of 4, state 1 is a quarter of full size and state 4 is full size.
  const float grown = static_cast<float>(state) / static_cast<float>(stageCount);
  if (horizontal) return {grown, 1};
  if (vertical) return {1, grown};
  return {grown, grown};
}

}  // namespace game
