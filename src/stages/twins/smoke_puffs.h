#pragma once

#include "stages/vocabulary.h"

namespace game {

/// Particles that a hint's copies of their view can be made to fit, should the scene ask: smaller
/// and shorter-lived in a tile, a little less so in the zoomed picture.
class HintFittedClue : public ClueLoop {
 public:
  void AdjustParticle() {
    FitParticlesToHint(Object(), particles, {.scale = 0.18f, .lifetime = 1.1f},
                       {.scale = 0.3f, .lifetime = 2});
  }

 protected:
  using ClueLoop::ClueLoop;
};

/// Each digit's particles rise for two seconds and settle for two more.
class SmokePuffs : public HintFittedClue {
 protected:
  SmokePuffs() : HintFittedClue({.rest = 5}) {}

 private:
  void ShowDigit(Sequence& story, int digit) final {
    const auto smoke = particles[digit];

    story.Play(smoke).Wait(2).Stop(smoke).Wait(2);
  }
};

}  // namespace game
