#pragma once

#include "stages/vocabulary.h"

namespace game {

/// An item is held out and bobbed twice; with a sound it gives way to what it has got hold of,
/// which shows for a moment and goes.
class BobAndSwap : public UseAction {
 protected:
  explicit BobAndSwap(Staging staging) : UseAction(staging) {}

 private:
  void Storyboard(Sequence& story) final {
    const auto held = images[0], gotten = images[1], before = images[2];
    const auto hand = transforms[0];

    story.Then(FadeIn(held, 1)).Wait(0.2f);
    for (int bob = 0; bob < 2; ++bob) {
      story.Then(MoveByY(hand, 10, 0.2f)).Then(MoveByY(hand, -10, 0.2f));
    }
    story.Play(ses[0]).Then(FadeOut(held, 0.1f));
    story.With(FadeIn(gotten, 0.1f)).With(FadeOut(before, 0.1f));
    story.Wait(0.6f).Then(FadeOut(gotten, 1)).Wait(0.4f);
  }
};

}  // namespace game
