#pragma once

#include "stages/vocabulary.h"

namespace game {

/// A fire that burns low (particle 2) and, for each digit, flares up into that digit's flame and
/// dies back down. A hint's copy of the view is smaller, so its flames live shorter.
class FlaringFire : public ClueLoop {
 protected:
  explicit FlaringFire(Cycle cycle) : ClueLoop(cycle) {}

 private:
  struct Lifetimes {
    float flame0;
    float flame1;
    float low;
  };

  void BeforeDigits(Sequence& story) final {
    const Showing showing = ShowingOf(Object());
    if (showing == Showing::InHintTile) Live({.flame0 = 1.3f, .flame1 = 1.7f, .low = 0.7f});
    if (showing == Showing::InHintZoom) Live({.flame0 = 2, .flame1 = 3, .low = 1.3f});
    for (const auto& particle : particles) particle->color.a = 1;
    // Starting the loop put every flame out, the low one too: it burns again from here on.
    story.Play(particles[2]);
  }

  void ShowDigit(Sequence& story, int digit) final {
    const auto low = particles[2], flame = particles[digit];

    story.Play(ses[0]).Do(SetAlpha(flame, 0)).Play(flame);
    story.Then(FadeOut(low, 1)).With(FadeIn(flame, 1).After(0.4f)).Wait(1.5f);
    story.Then(FadeOut(flame, 1)).With(FadeIn(low, 1)).Stop(flame).Wait(1);
  }

  void Live(Lifetimes lifetimes) const {
    particles[0]->startLifetime = lifetimes.flame0;
    particles[1]->startLifetime = lifetimes.flame1;
    particles[2]->startLifetime = lifetimes.low;
  }
};

}  // namespace game
