#pragma once

#include <memory>

#include "core/vocabulary.h"
#include "engine/audio/sound_source.h"
#include "services/ads.h"
#include "services/build_settings.h"

namespace game {

/// A full-screen advertisement that stands at a change of scene. It keeps one ad loaded; when
/// asked, it shows that and goes on once the ad has closed, or goes on at once when there is none.
class InterstitialPlacement : public Component {
 public:
  void RequestInterstitial();
  void ShowIntersititial();

  std::string adUnitId;
  std::shared_ptr<services::FullScreenAd> interstitialAd;

 protected:
  explicit InterstitialPlacement(std::string services::AdSettings::*unit) : unit(unit) {}

  void WhenDestroyed() override;

 private:
  /// Before the ad is asked for, and before it is shown.
  virtual void Announce(const char* /*what*/) {}
  /// What follows when there is no ad to show.
  virtual void Fallback() = 0;
  /// What the close of an ad removes at once.
  virtual void BeforeContinuing() {}
  /// What follows the close of an ad, on the main thread.
  virtual void Continue() = 0;
  virtual void AfterShowing() {}

  void OnClosed();

  std::string services::AdSettings::*unit;
};

/// On the way from a stage back to the app's entry.
class Interstitial final : public InterstitialPlacement {
 public:
  static inline Instance<Interstitial> instance;

  Interstitial();

  Ref<SoundSource> buttonSE;
  bool showInterstitial = false;

  void Describe(Fields& fields) override { fields("buttonSE", buttonSE); }

 private:
  void WhenCreated() override { instance.Claim(this); }
  void WhenStarted() override;
  void Fallback() override;
  void BeforeContinuing() override;
  void Continue() override;
  void AfterShowing() override { showInterstitial = true; }
  void Leave();
};

/// Before a saved game is continued in a single-stage build.
class ContinueInterstitial final : public InterstitialPlacement {
 public:
  static inline Instance<ContinueInterstitial> instance;

  ContinueInterstitial();

 private:
  void WhenCreated() override { instance.Claim(this); }
  void WhenStarted() override;
  void Announce(const char* what) override { LogInfo("{}", what); }
  void Fallback() override;
  void Continue() override;
  void GoOn();
};

/// Between a stage's download and its title scene.
class SelectInterstitial final : public InterstitialPlacement {
 public:
  static inline Instance<SelectInterstitial> instance;

  SelectInterstitial();

 private:
  void WhenCreated() override { instance.Claim(this); }
  void WhenStarted() override;
  void Fallback() override;
  void BeforeContinuing() override;
  void Continue() override;
  void AfterShowing() override;
};

}  // namespace game
