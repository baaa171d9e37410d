#pragma once

#include <optional>

#include "puzzles/answer.h"

namespace game {

/// A puzzle of slots that each stand in one of a few states. Button i acts on slot i, and `input`
/// spells the states in order. A kind says how many states a slot has and how each looks.
class SlotInput : public Answer {
 public:
  /// The state of each slot.
  List<int> nows;
  List<Ref<SceneObject>> slots;

  /// Puts every slot in its solved state at once, without entering anything.
  void ShowAnswer();

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 protected:
  virtual List<Ref<SceneObject>> FindSlots() const { return ChildrenOf("Images"); }
  virtual int StateCount(int slot) const = 0;
  /// Makes the slot look like that state, at once.
  virtual void Show(int slot, int state) = 0;
  /// How a state is written in `input` and `answer`. Decimal unless the kind says otherwise.
  virtual std::string Spell(int state) const;
  virtual std::optional<int> Read(const std::string& symbol) const;

  /// Collects the slots, at state 0 unless the scene gives one, and wires the buttons to `press`.
  template <class Kind>
  void ReadySlots(void (Kind::*press)(int)) {
    CollectSlots();
    WireButtons([this, press](int slot) { (static_cast<Kind*>(this)->*press)(slot); });
  }
  void CollectSlots();

  /// The whole of a press that needs no animation.
  void Advance(int slot);
  /// Takes the slot to its next state, from the last back to 0, and returns that state.
  int StepState(int slot);
  virtual void RebuildInput();
  /// The characters of a text, each as its UTF-8 bytes.
  static List<std::string> Symbols(std::string_view text);
  /// Where the slots stand. A layout that has placed them is switched off, so that they can move.
  List<Vec2> ReleaseSlots();
};

/// A puzzle whose slots are pictures.
class PictureInput : public SlotInput {
 public:
  void Validate(Complaints& complaints) const override;

 protected:
  Ref<Image> Picture(int slot) const;
};

}  // namespace game
