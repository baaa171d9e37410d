#pragma once

#include "actions/wrong_answer_animation.h"

namespace game {

/// A "no" for puzzles that have none of their own: `transforms` shake their heads to the sounds,
/// and the lights among `images` go out.
class WrongAnswerShake final : public WrongAnswerAnimation {
 public:
  void Play() override;

 private:
  Sequence shake;
};

}  // namespace game
