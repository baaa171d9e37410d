#include "ads/consent.h"

#include "ads/banners.h"
#include "ads/main_thread_queue.h"
#include "core/busy.h"
#include "engine/ui/button.h"
#include "services/services.h"

namespace game {
namespace {

services::Ads& Network() { return *services::Get().ads; }

/// The consent SDK answers on a thread of its own; the answer touches the scene.
services::AdDone OnMain(Ref<GDPR> self, void (GDPR::*handler)(std::optional<services::AdError>)) {
  return [self, handler](std::optional<services::AdError> error) {
    OnMainThread([self, handler, error] {
      if (self) ((*self).*handler)(error);
    });
  };
}

}  // namespace

void GDPR::Describe(Fields& fields) {
  fields("gdprSettingButton", gdprSettingButton)("gdprSettingDialog", gdprSettingDialog);
}

void GDPR::WhenCreated() {
  instance.Claim(this);
  // The form is on its way: a tap meanwhile would land on what it is about to cover.
  BusyWhile(
      *this, [this] { return awaitingForm && !Network().IsAskingConsent(); },
      TapsMeanwhile::AreTaken);
}

void GDPR::WhenStarted() {
  if (!Network().IsConsentFormAvailable()) return;
  LogInfo("GDPR対象地域です。");
  if (gdprSettingButton) gdprSettingButton->Show();
}

void GDPR::RequestGDPR() {
  // Settled earlier in this run, the answer holds: a scene that comes later, such as the list
  // after a clear, asks for its ads at once rather than stand without them until a restart.
  if (Network().Status() != services::ConsentStatus::Unknown) {
    if (Network().CanRequestAds()) RequestSceneAds();
    return;
  }
  awaitingForm = true;
  Network().UpdateConsentInfo(OnMain(this, &GDPR::OnConsentInfoUpdated));
}

void GDPR::OnConsentInfoUpdated(std::optional<services::AdError> error) {
  if (error) {
    awaitingForm = false;
    LogError("error consentError = {}", error->message);
    return;
  }
  Network().LoadAndShowConsentFormIfRequired(OnMain(this, &GDPR::OnConsentFormDismissed));
}

void GDPR::OnConsentFormDismissed(std::optional<services::AdError> error) {
  awaitingForm = false;
  if (error) {
    LogError("{}", error->message);
    return;
  }
  const services::ConsentStatus status = Network().Status();
  LogInfo("ConsentStatus = {}", services::NameOf(status));
  LogInfo("CanRequestAds = {}", Network().CanRequestAds() ? "True" : "False");
  if (Network().CanRequestAds()) {
    Network().RaiseEventsOnMainThread(true);
    Network().Initialize([self = Ref<GDPR>(this)] {
      OnMainThread([self] {
        if (self) self->RequestSceneAds();
      });
    });
  }
  if (status != services::ConsentStatus::NotRequired && gdprSettingButton) {
    gdprSettingButton->Show();
  }
}

void GDPR::RequestSceneAds() {
  if (InSelectScene()) {
    if (TitleBannerBottom::instance && !TitleBannerBottom::instance->bannerView) {
      TitleBannerBottom::instance->RequestBanner();
    }
  } else {
    if (TitleBannerTop::instance && !TitleBannerTop::instance->bannerView) {
      TitleBannerTop::instance->RequestBanner();
    }
    if (TitleBannerBottom::instance && !TitleBannerBottom::instance->bannerView) {
      TitleBannerBottom::instance->RequestBanner();
    }
  }
  RequestEntryInterstitial();
}

void GDPR::LoadAndShowConsentForm() {
  LogInfo("LoadAndShowConsentForm Start!");
  Network().LoadAndShowConsentForm(
      [self = Ref<GDPR>(this)](std::optional<services::AdError> error) {
        OnMainThread([error] {
          if (error) LogError("error showError = {}", error->message);
        });
      });
}

void GDPR::GDPRReset() {
  LogInfo("Reset GDPR");
  Network().ResetConsent();
  RequestGDPR();
  if (gdprSettingDialog) gdprSettingDialog->Hide();
}

void GDPRDialogOKButtonHandler::WhenCreated() {
  const auto button = Object().Get<Button>();
  if (!button) {
    LogWarning("Button コンポーネントが見つかりません");
    return;
  }
  button->onClick.Add(this, [] {
    if (GDPR::instance) {
      GDPR::instance->GDPRReset();
    } else {
      LogWarning("GDPR.instance が null です");
    }
  });
}

}  // namespace game
