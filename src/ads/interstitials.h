#pragma once

#include "core/vocabulary.h"
#include "engine/audio/sound_source.h"

namespace game {

/// A full-screen advertisement that stands at a change of scene.
class InterstitialPlacement : public Component {
 public:
  /// Goes on once the ad has closed, or at once when there is none to show.
  void ShowIntersititial();

 private:
  virtual void GoOn() = 0;
};

/// On the way from a stage back to the app's entry.
class Interstitial final : public InterstitialPlacement {
 public:
  static inline Instance<Interstitial> instance;

  Ref<SoundSource> buttonSE;

  void Describe(Fields& fields) override { fields("buttonSE", buttonSE); }

 private:
  void WhenCreated() override { instance.Claim(this); }
  void GoOn() override;
};

/// Before a saved game is continued in a single-stage build.
class ContinueInterstitial final : public InterstitialPlacement {
 public:
  static inline Instance<ContinueInterstitial> instance;

 private:
  void WhenCreated() override { instance.Claim(this); }
  void GoOn() override;
};

/// Between a stage's download and its title scene.
class SelectInterstitial final : public InterstitialPlacement {
 public:
  static inline Instance<SelectInterstitial> instance;

 private:
  void WhenCreated() override { instance.Claim(this); }
  void GoOn() override;
};

}  // namespace game
