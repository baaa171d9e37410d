#pragma once

#include "core/language.h"
#include "core/vocabulary.h"

namespace game {

/// Draws what an ad network would draw over the game: the banners in their strips, a full-screen
/// promotion with its close button, and the consent form. The first one stays for the whole run.
class AdOverlay final : public Component {
 public:
  Ref<SceneObject> topBanner;
  Ref<SceneObject> bottomBanner;
  Ref<SceneObject> spot;
  Ref<SceneObject> closeButton;
  /// How long a rewarded promotion still runs, or that it has earned its reward.
  Ref<Text> countdown;
  Ref<SceneObject> consentForm;
  LanguageFonts fonts;

  void CloseSpot();
  void AnswerConsent(bool agreed);

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void EachFrame() override;

  static inline Instance<AdOverlay> instance;
};

}  // namespace game
