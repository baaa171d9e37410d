#pragma once

#include "puzzles/slot_input.h"

namespace game {

/// The wheels of a combination lock: texts that show the characters of `chars` in turn. The answer
/// is what they must read.
class Label final : public SlotInput {
 public:
  /// The ten digits when empty.
  std::string chars;
  /// What the wheels read at first; when empty, the first of `chars`.
  std::string defaulLabel;

  void Ready() override;
  void ChangeText(int slot) { Advance(slot); }

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  List<Ref<SceneObject>> FindSlots() const override { return ChildrenOf("Texts"); }
  int StateCount(int /*slot*/) const override { return Wheel().Count(); }
  void Show(int slot, int state) override;
  void RebuildInput() override;
  std::string Spell(int state) const override;
  std::optional<int> Read(const std::string& symbol) const override;
  List<std::string> Wheel() const { return Symbols(chars.empty() ? "0123456789" : chars); }
};

}  // namespace game
