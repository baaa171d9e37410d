/*
 * Decides which banners and entry interstitials a scene asks for, and looks after each banner's
 * view from request to removal. Stage banners ask for themselves as they start. Of the title pair,
 * TitleBannerTop leads: it asks for the bottom one too, or hands over to the consent form first.
 */
#include "ads/banners.h"

#include "ads/ad_unit_ids.h"
#include "ads/consent.h"
#include "ads/interstitials.h"
#include "core/scene_names.h"
#include "services/services.h"
#include "shell/title_scene_manager.h"

namespace game {
namespace {

services::Ads& Network() { return *services::Get().ads; }

bool InTitleScene() { return IsTitleScene(TheWorld().SceneName()); }

/// What the two stage banners do as their scene starts; true when they should ask for one.
bool StageBannerWanted(Banner& banner) {
  Network().Initialize([] {});
  // In a title scene just one pair is at work: these two in the full game, the title pair in a
  // solo one, by the opposite test in InTitleSceneOfTheFullGame.
  if (InTitleScene()) {
    if (TitleSceneManager::IsSolo()) return false;
    if (AdUnitIds::AdsAreRemoved()) {
      banner.SetEnabled(false);
      return false;
    }
    return true;
  }
  return !AdUnitIds::AdsAreRemoved();
}

}  // namespace

bool InSelectScene() { return TheWorld().SceneName() == "SelectScene"; }
bool InTitleSceneOfTheFullGame() { return InTitleScene() && !TitleSceneManager::IsSolo(); }

void RequestEntryInterstitial() {
  if (InSelectScene()) {
    if (SelectInterstitial::instance) SelectInterstitial::instance->RequestInterstitial();
  } else if (ContinueInterstitial::instance) {
    ContinueInterstitial::instance->RequestInterstitial();
  }
}

void Banner::RequestBanner() {
  // The warning text doubles as a switch. Only the title pair sets it, and so has its old view
  // destroyed before a new one is made.
  if (bannerView && setup.requestedAgain) {
    LogWarning("{}", setup.requestedAgain);
    Forget();
  }
  bannerView = Network().MakeBanner(UnitIdFor("banner", setup.unit), setup.position);
  bannerView->Load();
}

void Banner::Forget() {
  // The member is emptied before the view is destroyed, so a second call finds null and does
  // nothing.
  if (const auto view = std::exchange(bannerView, nullptr)) view->Destroy();
}

void Banner::WhenDestroyed() {
  if (!bannerView) return;
  LogInfo("{}", setup.removedLog);
  Forget();
}

BannerTop::BannerTop()
    : SceneBanner(
          {services::BannerPosition::Top, &services::AdSettings::bannerTop, "トップバナー削除"}) {}

void BannerTop::WhenStarted() {
  if (StageBannerWanted(*this)) RequestBanner();
}

BannerBottom::BannerBottom()
    : SceneBanner({services::BannerPosition::Bottom, &services::AdSettings::bannerBottom,
                   "ボトムバナー削除"}) {}

void BannerBottom::WhenStarted() {
  if (StageBannerWanted(*this)) RequestBanner();
}

TitleBannerTop::TitleBannerTop()
    : SceneBanner({services::BannerPosition::Top, &services::AdSettings::bannerTop,
                   "タイトルトップバナー削除",
                   "すでにTopバナーがあるのに再リクエストしようとしています"}) {}

void TitleBannerTop::WhenStarted() {
  // A desktop has no splash screen to wait for.
  if (InTitleSceneOfTheFullGame()) return SetEnabled(false);
  Network().Initialize([] {});
  if (AdUnitIds::AdsAreRemoved()) return;
  // Where a consent form is available, this start requests neither banners nor an interstitial; it
  // only passes control to GDPR, if there is one.
  if (Network().IsConsentFormAvailable()) {
    LogInfo("GDPR対象地域です。");
    if (GDPR::instance) GDPR::instance->RequestGDPR();
    return;
  }
  RequestBanners();
  RequestEntryInterstitial();
}

void TitleBannerTop::RequestBanners() {
  // The select scene gets a bottom banner only, and keeps one that is already there. Elsewhere
  // both are requested, replacing any earlier views.
  if (InSelectScene()) {
    if (TitleBannerBottom::instance && !TitleBannerBottom::instance->bannerView) {
      TitleBannerBottom::instance->RequestBanner();
    }
    return;
  }
  RequestBanner();
  if (TitleBannerBottom::instance) TitleBannerBottom::instance->RequestBanner();
}

TitleBannerBottom::TitleBannerBottom()
    : SceneBanner({services::BannerPosition::Bottom, &services::AdSettings::bannerBottom,
                   "タイトルボトムバナー削除",
                   "すでにBottomバナーがあるのに再リクエストしようとしています"}) {}

void TitleBannerBottom::WhenStarted() {
  // Starting never requests a banner here; that is left to TitleBannerTop::RequestBanners, which
  // may run before or after.
  if (InTitleSceneOfTheFullGame()) SetEnabled(false);
}

}  // namespace game
