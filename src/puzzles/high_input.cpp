/*
 * Slides gauge bars from their remembered start positions by a share of their own length for each
 * state.
 */
#include "puzzles/high_input.h"

#include <algorithm>

namespace game {

void HighInput::Describe(Fields& fields) {
  SlotInput::Describe(fields);
  fields("stageCount", stageCount)("reverse", reverse)("startPositions", startPositions);
}

void HighInput::Ready() {
  ReadySlots(&HighInput::ChangeHigh);
  startPositions = ReleaseSlots();
}

List<Ref<SceneObject>> HighInput::FindSlots() const {
  auto bars = ChildrenOf("Mask");
  // The list is cut to the number of "Unmask" names, so those children have to come first.
  bars.resize(std::ranges::count_if(
      bars, [](const auto& child) { return child->name.find("Unmask") != std::string::npos; }));
  return bars;
}

void HighInput::Show(int slot, int state) {
  const Vec2 size = slots[slot]->Size();
  const Vec2 length = size.y > size.x ? Vec2{0, size.y} : Vec2{size.x, 0};
  // A 40 x 120 bar with stageCount 4 stands 30 above its start at state 1, or 30 below it with
  // reverse.
  const float along = static_cast<float>(reverse ? -state : state) / static_cast<float>(stageCount);
  slots[slot]->SetPosition(startPositions[slot] + length * along);
}

}  // namespace game
