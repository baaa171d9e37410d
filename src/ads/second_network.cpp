/*
 * Starts the second ad network, loads its spots, and shows an interstitial when the app has been
 * away for at least kSecondsAway. SecondAdsInterstitial notes two clocks on pause; on resume it
 * either clears the flags that mark a recent ad, or shows its panel and calls ShowAd a second
 * later. Both placements load through LoadSpot, which brings the answer to the main thread.
 * HintReward, ScreenShotReward and Interstitial take part through their own show flags, which are
 * read and cleared here.
 */
#include "ads/second_network.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_unit_ids.h"
#include "ads/interstitials.h"
#include "ads/main_thread_queue.h"
#include "ads/rewarded_pool.h"
#include "services/services.h"
#include "shell/title_scene_manager.h"

namespace game {
namespace {

services::Ads& Network() { return *services::Get().ads; }

std::string ShownFlag(bool shown) { return shown ? "True" : "False"; }

/// Loads a spot of the second network, and hands it over on the main thread. A failure is logged
/// in the placement's own words, with the unit and the network's message.
template <class Owner>
void LoadSpot(Owner& owner, services::AdFormat format, const std::string& unitId,
              const char* failedLog,
              void (*loaded)(Owner&, std::shared_ptr<services::FullScreenAd>)) {
  // The unit id is captured by value because the answer may come after this call has returned. A
  // null ad counts as a failure even without an error, and is then logged with an empty message.
  Network().Load(format, unitId,
                 [self = Ref<Owner>(&owner), unitId, failedLog, loaded](auto ad, auto error) {
                   OnMainThread([self, unitId, failedLog, loaded, ad, error] {
                     // When the owner has gone, the answer is dropped without a log line.
                     if (!self) return;
                     if (!ad || error) {
                       LogWarning(fmt::runtime(failedLog), unitId, error ? error->message : "");
                       return;
                     }
                     loaded(*self, ad);
                   });
                 });
}

}  // namespace

void SecondAdsInitializer::Describe(Fields& fields) {
  fields("_androidGameId", _androidGameId)("_iOSGameId", _iOSGameId)("_testMode", _testMode);
}

void SecondAdsInitializer::InitializeAds() {
  _gameId =
      TitleSceneManager::IsSolo() ? _androidGameId : services::Get().build.ads.secondNetworkGameId;
  // The interstitial calls InitializeAds on its creation, so a network that is already up is left
  // alone.
  if (Network().IsInitialized()) return;
  Network().Initialize(
      [] { OnMainThread([] { LogInfo("Second network initialization complete."); }); });
}

void SecondAdsInterstitial::Describe(Fields& fields) {
  fields("_androidAdUnitId", _androidAdUnitId)("_iOsAdUnitId", _iOsAdUnitId);
  fields("waitingPanel", waitingPanel);
}

void SecondAdsInterstitial::WhenCreated() {
  instance.Claim(this);
  if (SecondAdsInitializer::instance) SecondAdsInitializer::instance->InitializeAds();
  _adUnitId = _androidAdUnitId;
}

void SecondAdsInterstitial::LoadAd() {
  LogInfo("Loading Ad: {}", _adUnitId);
  // Naming the owner type switches off its deduction, which lets the captureless lambda convert to
  // the function pointer that LoadSpot takes.
  LoadSpot<SecondAdsInterstitial>(
      *this, services::AdFormat::Interstitial, _adUnitId, "Error loading Ad Unit: {} - NoFill - {}",
      [](SecondAdsInterstitial& self, std::shared_ptr<services::FullScreenAd> loaded) {
        LogInfo("Ad Loaded: {}", self._adUnitId);
        self.ad = loaded;
        // The network may speak from its own thread; the log and the panel wait for the main one.
        const auto finish = [owner = Ref<SecondAdsInterstitial>(&self)](std::function<void()> say) {
          OnMainThread([owner, say] {
            say();
            if (!owner) return;
            if (owner->waitingPanel) owner->waitingPanel->Hide();
            owner->LoadAd();
          });
        };
        loaded->closed = [finish] { finish([] { LogInfo("showComplete!"); }); };
        loaded->failedToShow = [finish, id = self._adUnitId](const services::AdError& error) {
          finish([id, error] {
            LogWarning("Error showing Ad Unit {}: ShowFailed - {}", id, error.message);
          });
        };
      });
}

// Without a spot ready, the panel is taken down and a load starts. That spot is kept for a later
// call and is not shown on arrival.
void SecondAdsInterstitial::ShowAd() {
  LogInfo("Showing Ad: {}", _adUnitId);
  if (ad && ad->CanShow()) return ad->Show();
  LogWarning("Error showing Ad Unit {}: NotReady - no ad has loaded", _adUnitId);
  if (waitingPanel) waitingPanel->Hide();
  LoadAd();
}

void SecondAdsInterstitial::WhenPauseChanges(bool paused) {
  if (!paused) return WhenResumed();
  LogInfo("pause!");
  savedTime = TheWorld().Time().realTime;
  savedCalendar = TheWorld().Now().unixSeconds;
}

double SecondAdsInterstitial::SecondsAway() const {
  // A host that sleeps in the background steps no frames, but the calendar goes on in whole
  // seconds; one that keeps stepping counts the time to the frame.
  const double stepped = TheWorld().Time().realTime - savedTime;
  const double slept = static_cast<double>(TheWorld().Now().unixSeconds - savedCalendar);
  // A host that stepped 0.02 seconds and then slept while the calendar moved by 12 gets 0.02 + (12
  // - 1) = 11.02. One that stepped for 12.3 may see the calendar move by 13; rounding 12.3 up to
  // 13 cancels that, and the result stays 12.3. The max keeps a calendar that was set back from
  // lowering the count.
  return stepped + std::max(0.0, slept - std::ceil(stepped));
}

void SecondAdsInterstitial::WhenResumed() {
  LogInfo("resume!");
  // A placement without an instance leaves its pointer null and counts as not shown.
  HintReward* hint = HintReward::instance ? &*HintReward::instance : nullptr;
  ScreenShotReward* camera = ScreenShotReward::instance ? &*ScreenShotReward::instance : nullptr;
  Interstitial* leaving = Interstitial::instance ? &*Interstitial::instance : nullptr;
  LogInfo("showHintReward{}", ShownFlag(hint && hint->showHintReward));
  LogInfo("showScreenShotReward{}", ShownFlag(camera && camera->showScreenShotReward));
  LogInfo("showInterstitial{}", ShownFlag(leaving && leaving->showInterstitial));
  LogInfo("showInterstitial{}", ShownFlag(showInterstitial));

  // A resume that follows one of these ads is not taken for a player's return. The flags are used
  // up here, so the next resume is judged by the time away.
  const bool justShown = (hint && hint->showHintReward) ||
                         (camera && camera->showScreenShotReward) ||
                         (leaving && leaving->showInterstitial) || showInterstitial;
  if (justShown || AdUnitIds::AdsAreRemoved()) {
    if (hint) hint->showHintReward = false;
    if (camera) camera->showScreenShotReward = false;
    if (leaving) leaving->showInterstitial = false;
    showInterstitial = false;
    return;
  }
  if (SecondsAway() < kSecondsAway) return;
  LogInfo("interstitial!");
  // Set before the ad is shown, so that the resume after it does not bring up another one.
  showInterstitial = true;
  if (waitingPanel) waitingPanel->Show();
  CallAfter(1, [this] { ShowAd(); });
}

void SecondAdsHintReward::Describe(Fields& fields) {
  fields("_androidAdUnitId", _androidAdUnitId)("_iOsAdUnitId", _iOsAdUnitId);
}

void SecondAdsHintReward::WhenCreated() {
  _adUnitId =
      _androidAdUnitId.empty() ? services::Get().build.ads.secondNetworkReward : _androidAdUnitId;
  instance.Claim(this);
}

void SecondAdsHintReward::LoadAd() {
  LogInfo("Loading Ad: {}", _adUnitId);
  LoadSpot<SecondAdsHintReward>(
      *this, services::AdFormat::Rewarded, _adUnitId, "Error loading Ad Unit {}: NoFill - {}",
      [](SecondAdsHintReward& self, std::shared_ptr<services::FullScreenAd> loaded) {
        LogInfo("Ad Loaded: {}", self._adUnitId);
        self.ad = loaded;
        loaded->failedToShow = [id = self._adUnitId](const services::AdError& error) {
          OnMainThread([id, error] {
            LogWarning("Error showing Ad Unit {}: ShowFailed - {}", id, error.message);
          });
        };
      });
}

// Does nothing when no spot is ready; a video watched to its end leads to the next load.
void SecondAdsHintReward::ShowAd() {
  if (!ad || !ad->CanShow()) return;
  ad->Show([self = Ref<SecondAdsHintReward>(this)] {
    OnMainThread([self] {
      if (!self) return;
      LogInfo("Rewarded ad completed: {}", self->_adUnitId);
      self->LoadAd();
    });
  });
}

}  // namespace game
