#pragma once

#include "puzzles/slot_input.h"

namespace game {

/// Dials that turn clockwise by `angle` a press. The answer has a hexadecimal digit for each.
class Rotate final : public SlotInput {
 public:
  int angle = 90;
  float duration = 0;
  /// A dial looks the same after half a turn, and so has half the states.
  bool symmetry = false;

  void Ready() override;
  void ChangeDegree(int slot);
  void KeepAnswer() override;

  /// The same direction, from above -180 up to 180 degrees.
  static float NormalizeAngle(float degrees);
  /// The rotation of a dial in that state.
  float RotationOf(int state) const { return static_cast<float>(-angle * state); }

  void Describe(Fields& fields) override;

 private:
  float PressDuration() const override { return duration; }
  int StateCount(int slot) const override;
  void Show(int slot, int state) override;
  std::string Spell(int state) const override;
  std::optional<int> Read(const std::string& symbol) const override;
};

}  // namespace game
