#pragma once

#include <optional>

#include "core/vocabulary.h"
#include "services/ads.h"

namespace game {

/// Asks for the player's consent where the law wants it, and starts the entry scene's ads once
/// they may be shown. The settings button lets the player answer again.
class GDPR final : public Component {
 public:
  static inline Instance<GDPR> instance;

  Ref<SceneObject> gdprSettingButton;
  Ref<SceneObject> gdprSettingDialog;

  void RequestGDPR();
  void LoadAndShowConsentForm();
  void GDPRReset();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override;

  void OnConsentInfoUpdated(std::optional<services::AdError> error);
  void OnConsentFormDismissed(std::optional<services::AdError> error);
  void RequestSceneAds();

  /// From the question to the consent SDK until its form shows or the flow ends.
  bool awaitingForm = false;
};

/// The settings dialog's OK.
class GDPRDialogOKButtonHandler final : public Component {
 private:
  void WhenCreated() override;
};

}  // namespace game
