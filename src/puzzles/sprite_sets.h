#pragma once

#include "actions/sprite_array.h"

namespace game {

/// A set of pictures for each slot. A scene gives the sets themselves, or one list whose names say
/// which belong together: lamp_a_2_on and lamp_a_2_off share the number in their third field.
struct SpriteSets {
  List<SpriteRef> inputSprites;
  List<SpriteArray> spriteArray;

  /// `spriteArray` if it is given; else `inputSprites` in groups, in order of first mention.
  List<SpriteArray> Sets() const;
  void GroupSprites() { spriteArray = Sets(); }

  void DescribeSets(Fields& fields);
  /// True when there is a set for each of that many slots.
  bool ValidateSets(int slots, Complaints& complaints) const;
};

/// Shows the picture with that number, counted from 1. Number 0 is a blank.
void ShowNumbered(Image& image, const List<SpriteRef>& sprites, int number, Color color = kWhite);

}  // namespace game
