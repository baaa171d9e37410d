/*
 * Runs a full-screen ad at a change of scene for three places that share one cycle: load, show,
 * close, go on, load the next. The base class owns the ad and the cycle, and the derived classes
 * say through its virtual hooks what is cleared away and where the player goes. What the network
 * reports is passed to the main thread with a Ref that is tested before use, since the placement
 * may have gone with its scene.
 */
#include "ads/interstitials.h"

#include "ads/ad_unit_ids.h"
#include "ads/banners.h"
#include "ads/main_thread_queue.h"
#include "core/fade_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "services/services.h"
#include "shell/load_asset_bundle_scene.h"
#include "shell/title_scene_manager.h"

namespace game {
namespace {

services::Ads& Network() { return *services::Get().ads; }

}  // namespace

void InterstitialPlacement::RequestInterstitial() {
  Announce("RequestInterstitial");
  adUnitId = UnitIdFor("interstitial", unit);
  Network().Load(services::AdFormat::Interstitial, adUnitId,
                 [self = Ref<InterstitialPlacement>(this)](auto ad, auto error) {
                   OnMainThread([self, ad, error] {
                     if (!self) return;
                     if (!ad || error) {
                       LogWarning("インタースティシャル広告読み込み失敗{}",
                                  error ? error->message : "");
                       return;
                     }
                     LogInfo("インタースティシャル広告読み込み完了");
                     self->interstitialAd = ad;
                     // The ad keeps only a Ref to the placement. A shared pointer to the ad in its
                     // own callback would keep it alive for good.
                     ad->closed = [self] {
                       OnMainThread([self] {
                         if (self) self->OnClosed();
                       });
                     };
                   });
                 });
}

void InterstitialPlacement::ShowIntersititial() {
  Announce("ShowInterstitial");
  if (interstitialAd && interstitialAd->CanShow()) {
    LogInfo("インタースティシャル広告を表示します");
    // Called before Show, so what it records is already set should the close be reported from
    // within that call.
    AfterShowing();
    interstitialAd->Show();
    return;
  }
  Fallback();
}

void InterstitialPlacement::OnClosed() {
  BeforeContinuing();
  // Execute queues even on the main thread, where OnMainThread would run the action here. The old
  // ad is therefore destroyed and the next one requested before Continue changes the scene. The
  // audio is reset even if the placement is gone by then.
  MainThreadEventExecutor::Execute([self = Ref<InterstitialPlacement>(this)] {
    ResetAudio();
    if (self) self->Continue();
  });
  // The member is emptied first, so WhenDestroyed cannot destroy the same ad again.
  if (const auto ad = std::exchange(interstitialAd, nullptr)) ad->Destroy();
  RequestInterstitial();
}

void InterstitialPlacement::WhenDestroyed() {
  if (const auto ad = std::exchange(interstitialAd, nullptr)) ad->Destroy();
}

// Back to the entry.

Interstitial::Interstitial()
    : InterstitialPlacement(&services::AdSettings::toTitleSceneInterstitial) {}

void Interstitial::WhenStarted() {
  Network().Initialize([] {});
  // In a single-stage build the title is itself the entry scene, so no ad is loaded there for the
  // way back to it.
  const bool soloTitle = IsTitleScene(TheWorld().SceneName()) && TitleSceneManager::IsSolo();
  if (!soloTitle) RequestInterstitial();
}

void Interstitial::Fallback() {
  // OnClosed makes this call when an ad was shown. Without one it has to be made here, or the
  // stage's banners would stay.
  BeforeContinuing();
  LogInfo("インタースティシャル広告表示失敗");
  Leave();
}

void Interstitial::BeforeContinuing() {
  BannerTop::Remove();
  BannerBottom::Remove();
}

void Interstitial::Continue() { Leave(); }

void Interstitial::Leave() {
  if (AreEffectsOn() && buttonSE) buttonSE->Play();
  FadeManager::FadeOut(1, kEntrySceneIndex);
}

// Continuing a saved game in a single-stage build.

ContinueInterstitial::ContinueInterstitial()
    : InterstitialPlacement(&services::AdSettings::continueInterstitial) {}

void ContinueInterstitial::WhenStarted() {
  Network().Initialize([] {});
  if (!TitleSceneManager::IsSolo()) RequestInterstitial();
}

void ContinueInterstitial::Fallback() {
  LogInfo("インタースティシャル広告表示失敗");
  GoOn();
}

void ContinueInterstitial::Continue() { GoOn(); }

void ContinueInterstitial::GoOn() {
  if (AreEffectsOn()) TitleSceneManager::instance->start_1->Play();
  TitleSceneManager::instance->OnContinueButton();
}

// From a download to the stage's title.

SelectInterstitial::SelectInterstitial()
    : InterstitialPlacement(&services::AdSettings::toTitleSceneInterstitial) {}

// No ad is requested here: until something calls RequestInterstitial, a show goes straight to
// Fallback.
void SelectInterstitial::WhenStarted() {
  Network().Initialize([] {});
}

void SelectInterstitial::Fallback() {
  BeforeContinuing();
  LoadAssetBundleScene::instance->LeaveForTitleScene();
  LogInfo("{}", *LoadAssetBundleScene::loadName);
}

void SelectInterstitial::AfterShowing() { LogInfo("{}", *LoadAssetBundleScene::loadName); }

void SelectInterstitial::BeforeContinuing() { TitleBannerBottom::Remove(); }

void SelectInterstitial::Continue() { LoadAssetBundleScene::instance->LeaveForTitleScene(); }

}  // namespace game
