/*
 * Keeps a state number for each slot and spells them all, in slot order, into the input. A derived
 * puzzle supplies the number of states, their look and, if digits do not suit, their spelling; a
 * press then runs through StepState, the look and RebuildInput. Validate reads the answer with the
 * same Read that ShowAnswer uses later, so spelling and reading must stay inverse to each other.
 */
#include "puzzles/slot_input.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace game {

void SlotInput::Describe(Fields& fields) {
  Answer::Describe(fields);
  fields("nows", nows)("slots", slots);
}

void SlotInput::Validate(Complaints& complaints) const {
  Answer::Validate(complaints);
  ValidateButtons(complaints);

  const int slotCount = FindSlots().Count();
  if (Buttons().Count() != slotCount) {
    complaints.push_back(
        fmt::format("there are {} slots but {} buttons", slotCount, Buttons().size()));
  }
  const auto symbols = Symbols(answer);
  if (symbols.Count() != slotCount) {
    complaints.push_back(fmt::format(
        "the answer \"{}\" needs one character for each of the {} slots", answer, slotCount));
    // The loop below takes a symbol for each slot, so the counts must agree before it runs.
    return;
  }
  for (int slot = 0; slot < slotCount; ++slot) {
    const auto state = Read(symbols[slot]);
    if (state && *state < StateCount(slot)) continue;
    complaints.push_back(
        fmt::format("the answer \"{}\" cannot be entered: '{}' is none of the {} states of slot {}",
                    answer, symbols[slot], StateCount(slot), slot));
  }
}

std::string SlotInput::Spell(int state) const { return std::to_string(state); }

std::optional<int> SlotInput::Read(const std::string& symbol) const {
  // Symbols makes no empty strings, so there is a first character to look at.
  if (symbol[0] < '0' || symbol[0] > '9') return std::nullopt;
  return symbol[0] - '0';
}

List<std::string> SlotInput::Symbols(std::string_view text) {
  List<std::string> symbols;
  for (const char byte : text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. They join the
    // symbol before them, so a three-byte kana counts as one symbol.
    const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (!continues || symbols.empty()) symbols.emplace_back();
    symbols.back() += byte;
  }
  return symbols;
}

void SlotInput::CollectSlots() {
  slots = FindSlots();
  // States already set are kept, and new ones start at 0.
  nows.resize(slots.size());
}

void SlotInput::Advance(int slot) {
  AwaitCheck();
  inputSE->Play();
  Show(slot, StepState(slot));
  RebuildInput();
}

int SlotInput::StepState(int slot) {
  // Wraps to 0 after the last state: with 4 states, 3 is followed by 0.
  if (++nows[slot] >= StateCount(slot)) nows[slot] = 0;
  return nows[slot];
}

void SlotInput::RebuildInput() {
  // Spelt anew from all slots, since a press changes a character in place instead of adding one.
  input.clear();
  for (const int state : nows) input += Spell(state);
}

void SlotInput::ShowAnswer() {
  const auto symbols = Symbols(answer);
  for (int slot = 0; slot < slots.Count(); ++slot) {
    // Needs an answer that passes Validate: one symbol for each slot, each readable, or value()
    // throws.
    nows[slot] = Read(symbols[slot]).value();
    Show(slot, nows[slot]);
  }
}

List<Vec2> SlotInput::ReleaseSlots() {
  if (const auto layout = slots.front()->Parent()->Get<Layout>()) {
    // The layout has to place the slots before their positions are read, and is then switched off
    // so that it does not pull moved pieces back. At least one slot is required.
    LayOut(layout->Object());
    layout->SetEnabled(false);
  }
  List<Vec2> positions;
  for (const auto& slot : slots) positions.push_back(slot->Position());
  return positions;
}

void PictureInput::Validate(Complaints& complaints) const {
  SlotInput::Validate(complaints);
  for (const auto& slot : FindSlots()) {
    // Picture needs an Image on the slot itself.
    if (!slot->Get<Image>()) complaints.push_back("the slot " + slot->name + " has no Image");
  }
}

Ref<Image> PictureInput::Picture(int slot) const { return slots[slot]->Need<Image>(); }

}  // namespace game
