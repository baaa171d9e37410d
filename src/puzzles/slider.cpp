/*
 * Slides pieces from stop to stop along equally long tracks, with each piece's state naming its
 * stop. The starting positions fix both the first stop and the track, so Ready records them before
 * a piece moves.
 */
#include "puzzles/slider.h"

#include "engine/audio/sound_source.h"

namespace game {

void Slider::Describe(Fields& fields) {
  SlotInput::Describe(fields);
  fields("stageCount", stageCount)("horizontal", horizontal)("duration", duration);
  fields("startPositions", startPositions);
}

void Slider::Ready() {
  ReadySlots(&Slider::SliderSprite);
  startPositions = ReleaseSlots();
}

void Slider::SliderSprite(int slot) {
  AwaitCheck();
  if (!animEnd) return;
  animEnd = false;
  inputSE->Play();
  const Vec2 stop = StopOf(slot, StepState(slot));
  Animate(MoveTo(slots[slot], stop, duration)).OnComplete([this] { animEnd = true; });
  RebuildInput();
}

void Slider::Show(int slot, int state) { slots[slot]->SetPosition(StopOf(slot, state)); }

Vec2 Slider::StopOf(int slot, int state) const {
  // With a single stop this is the only state, and the division below is not reached.
  if (state == 0) return startPositions[slot];
  // From a first piece at x -120 the horizontal track is 240 long; with three stops, state 1 lies
  // 120 along it.
  const Vec2 track = startPositions[0] * (horizontal ? Vec2{-2, 0} : Vec2{0, -2});
  const float along = static_cast<float>(state) / static_cast<float>(stageCount - 1);
  return startPositions[slot] + track * along;
}

}  // namespace game
