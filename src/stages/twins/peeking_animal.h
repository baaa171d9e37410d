#pragma once

#include "stages/vocabulary.h"

namespace game {

/// An animal looks out to see who got it wrong, and ducks away again.
class PeekingAnimal : public WrongAnswerAction {
  void Storyboard(Sequence& story) final {
    const auto animal = images[0];

    story.Play(ses[0]);
    Flash(story, animal, {.in = 0.5f, .hold = 0.5f, .out = 0.5f}).Wait(0.8f);
  }
};

}  // namespace game
