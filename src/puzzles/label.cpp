/*
 * Turns text wheels through a set of characters, with a slot's state as the index into Wheel().
 * Spell maps a state to its character and Read maps it back, while input is rebuilt from the texts
 * themselves.
 */
#include "puzzles/label.h"

#include <algorithm>
#include "engine/ui/text.h"

namespace game {

void Label::Describe(Fields& fields) {
  SlotInput::Describe(fields);
  fields("chars", chars)("defaulLabel", defaulLabel);
}

void Label::Validate(Complaints& complaints) const {
  SlotInput::Validate(complaints);
  const auto wheels = FindSlots();
  for (const auto& wheel : wheels) {
    if (!wheel->Get<Text>()) complaints.push_back("the slot " + wheel->name + " has no Text");
  }
  if (!defaulLabel.empty() && Symbols(defaulLabel).size() != wheels.size()) {
    complaints.push_back("the starting text needs one character for each slot");
  }
}

void Label::Ready() {
  ReadySlots(&Label::ChangeText);
  const auto start = Symbols(defaulLabel);
  for (int slot = 0; slot < slots.Count(); ++slot) {
    // A character that is not on the wheel stands just ahead of the first.
    nows[slot] = start.empty() ? 0 : Read(start[slot]).value_or(-1);
    // Shows the starting character itself, since Spell cannot index the wheel with -1.
    slots[slot]->Need<Text>()->text = start.empty() ? Spell(0) : start[slot];
  }
}

void Label::Show(int slot, int state) { slots[slot]->Need<Text>()->text = Spell(state); }

// Reads the texts, not nows, so a starting character that is not on the wheel counts as it stands.
void Label::RebuildInput() {
  input.clear();
  for (const auto& slot : slots) input += slot->Need<Text>()->text;
}

std::string Label::Spell(int state) const { return Wheel()[state]; }

std::optional<int> Label::Read(const std::string& symbol) const {
  const auto wheel = Wheel();
  // A character listed twice is read as its first place.
  const auto found = std::ranges::find(wheel, symbol);
  if (found == wheel.end()) return std::nullopt;
  return static_cast<int>(found - wheel.begin());
}

}  // namespace game
