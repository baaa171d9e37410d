#pragma once

#include "core/action.h"

namespace game {

/// What a wrong answer of full length plays. Input is not locked meanwhile.
class WrongAnswerAnimation : public Action {
 public:
  void ReadySE() { ReadyOwnSounds(); }
  virtual void Play() {}
};

}  // namespace game
