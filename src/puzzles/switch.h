#pragma once

#include "puzzles/slot_input.h"
#include "puzzles/sprite_sets.h"

namespace game {

/// Slots that each show the pictures of their own set in turn.
class Switch final : public PictureInput, public SpriteSets {
 public:
  /// State 0 is a blank, and the pictures count from 1.
  bool defaultEmpty = true;

  void Ready() override;
  void ChangeSprite(int slot);
  void KeepAnswer() override;

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  int StateCount(int slot) const override;
  void Show(int slot, int state) override;
};

}  // namespace game
