#pragma once

#include "core/vocabulary.h"

namespace game {

/// The pictures that one slot of a puzzle can show, one for each of its states. An input
/// animation keeps them too, to play a switch's turn from one to the next.
struct SpriteArray {
  List<SpriteRef> sprites;

  void Describe(Fields& fields) { fields("sprites", sprites); }
};

}  // namespace game
