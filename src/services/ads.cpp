/*
 * Plays the part of an ad network and its consent form in memory, with only the player's answer
 * kept in a file. Requests change the state at once, but their callbacks go into `pending` and run
 * when Update delivers them, so no caller is called back from inside its own request. At most one
 * full-screen spot shows at a time, timed by Update and ended by CloseSpot. Consent flows from the
 * record into `status` through UpdateConsentInfo, and a recorded refusal also blocks interstitials
 * and banners.
 */
#include "services/ads.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/storage/preferences.h"

namespace services {

std::string_view NameOf(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  // Reached only by a value outside the enumerators, which an enum variable can hold.
  return "Unknown";
}

// An interstitial stays shut at 1.4 seconds and can be closed at 1.5. A rewarded spot can be
// closed at any time, at the price of the reward if it is too early.
bool Ads::Spot::CanClose() const {
  return format == AdFormat::Rewarded || secondsShown >= kInterstitialSeconds;
}

namespace {

// Both keys hold 1 or 0 in the record, and `kAgreed` counts only while `kAnswered` is 1.
constexpr std::string_view kAnswered = "answered";
constexpr std::string_view kAgreed = "agreed";

class HouseAds;

// Must be owned by a shared_ptr, because the network takes a share of it while it is on the
// screen. It refers to the network, which therefore has to outlive it.
class HouseSpot final : public FullScreenAd, public std::enable_shared_from_this<HouseSpot> {
 public:
  HouseSpot(HouseAds& network, AdFormat format) : network(network), format(format) {}

  AdFormat Format() const override { return format; }
  bool CanShow() const override { return !shown && !destroyed; }
  void Show(std::function<void()> rewarded) override;
  // This only makes CanShow false; a spot that is on the screen stays until CloseSpot.
  void Destroy() override { destroyed = true; }

  HouseAds& network;
  AdFormat format;
  bool shown = false;
  bool destroyed = false;
  std::function<void()> reward;
};

// The network keeps only a weak reference, so a banner vanishes from BannersShown once its owner
// lets go of it.
class HouseBanner final : public BannerView, public std::enable_shared_from_this<HouseBanner> {
 public:
  HouseBanner(HouseAds& network, BannerPosition position) : network(network), position(position) {}
  void Load() override;
  void Destroy() override;

  HouseAds& network;
  BannerPosition position;
};

class HouseAds final : public Ads {
 public:
  HouseAds(engine::FileSystem& files, std::string recordPath, bool asksConsent)
      : record(files, std::move(recordPath)), asksConsent(asksConsent) {}

  void Initialize(std::function<void()> done) override {
    initialized = true;
    Raise(std::move(done));
  }
  bool IsInitialized() const override { return initialized; }
  void RaiseEventsOnMainThread(bool on) override { onMainThread = on; }

  void Load(AdFormat format, const std::string& unitId, AdLoaded loaded) override {
    // A player who said no sees no promotion unasked; a video that earns a reward is asked for.
    const bool unwanted = format == AdFormat::Interstitial && Refused();
    if (faults.failToLoad || unitId.empty() || unwanted) {
      // An empty unit is reported ahead of a refusal, and a refusal ahead of the test fault.
      const AdError error{unitId.empty() ? "no ad unit"
                          : unwanted     ? "the player would rather not see promotions"
                                         : "no promotion to show"};
      return Raise([loaded, error] { loaded(nullptr, error); });
    }
    auto spot = std::make_shared<HouseSpot>(*this, format);
    Raise([loaded, spot] { loaded(spot, std::nullopt); });
  }

  std::shared_ptr<BannerView> MakeBanner(const std::string& /*unitId*/,
                                         BannerPosition position) override {
    return std::make_shared<HouseBanner>(*this, position);
  }

  std::string TestUnitId(std::string_view format) const override {
    return "house-test-" + std::string(format);
  }

  bool IsConsentFormAvailable() const override { return asksConsent; }
  ConsentStatus Status() const override { return status; }

  void UpdateConsentInfo(AdDone done) override {
    // Where no consent is asked for, the record is not even read. Elsewhere a recorded answer
    // gives Obtained, whether it was yes or no.
    status = !asksConsent                    ? ConsentStatus::NotRequired
             : record.Number(kAnswered) == 1 ? ConsentStatus::Obtained
                                             : ConsentStatus::Required;
    Raise([done] { done(std::nullopt); });
  }

  void LoadAndShowConsentFormIfRequired(AdDone dismissed) override {
    // Before UpdateConsentInfo the status is Unknown, so this dismisses without asking.
    if (status != ConsentStatus::Required) return Raise([dismissed] { dismissed(std::nullopt); });
    LoadAndShowConsentForm(std::move(dismissed));
  }

  void LoadAndShowConsentForm(AdDone dismissed) override {
    if (faults.failToShow) {
      return Raise([dismissed] { dismissed(AdError{"the form could not be shown"}); });
    }
    // Nothing is raised yet: holding this callback is what marks the form as open, until
    // AnswerConsent takes it.
    whenAnswered = std::move(dismissed);
  }

  // Obtained alone is not enough, as it also covers a refusal. Unknown and Required both give
  // false.
  bool CanRequestAds() const override {
    return status == ConsentStatus::NotRequired ||
           (status == ConsentStatus::Obtained && record.Number(kAgreed) == 1);
  }

  void ResetConsent() override {
    record.Set(kAnswered, 0);
    record.Set(kAgreed, 0);
    record.Flush();
    status = ConsentStatus::Unknown;
  }

  const Spot* Showing() const override { return showing ? &spot : nullptr; }

  void CloseSpot() override {
    if (!showing || !spot.CanClose()) return;
    // The screen is free before `closed` is delivered, so its handler can show the next ad. The
    // event holds its own copy of the handler and does not need the spot to stay alive.
    const auto closing = std::exchange(showing, nullptr);
    if (closing->closed) Raise(closing->closed);
  }

  std::vector<BannerPosition> BannersShown() const override {
    std::vector<BannerPosition> positions;
    for (const auto& banner : banners) {
      if (const auto live = banner.lock()) positions.push_back(live->position);
    }
    return positions;
  }

  bool IsAskingConsent() const override { return static_cast<bool>(whenAnswered); }

  void AnswerConsent(bool agreed) override {
    if (!whenAnswered) return;
    record.Set(kAnswered, 1);
    record.Set(kAgreed, agreed ? 1 : 0);
    record.Flush();
    status = ConsentStatus::Obtained;
    Raise([dismissed = std::exchange(whenAnswered, {})] { dismissed(std::nullopt); });
  }

  void Update(float seconds) override {
    if (showing) {
      // The reward is raised only in the frame that crosses the limit: 4.9 seconds plus 0.2 earns
      // it, and in the next frame `hadEarned` is already true. Running before Deliver, it goes out
      // in the same frame.
      const bool hadEarned = spot.HasEarned();
      spot.secondsShown += seconds;
      if (!hadEarned && spot.HasEarned() && showing->reward) Raise(showing->reward);
    }
    Deliver();
  }

  void Show(HouseSpot& ad) {
    if (showing || faults.failToShow) {
      const AdError error{showing ? "another ad is on the screen" : "the promotion would not play"};
      if (ad.failedToShow) Raise([handler = ad.failedToShow, error] { handler(error); });
      return;
    }
    ad.shown = true;
    // This share keeps the ad alive while it shows, even if the caller drops its own.
    showing = ad.shared_from_this();
    spot = {.format = ad.format};
  }

  void Load(HouseBanner& banner) {
    // Taking it out first keeps a banner that is loaded twice from being listed twice, and a
    // failed load leaves it off the screen.
    Destroy(banner);
    if (!faults.failToLoad && !Refused()) banners.push_back(banner.weak_from_this());
  }
  // Also sweeps out banners whose owners are gone.
  void Destroy(const HouseBanner& banner) {
    std::erase_if(banners, [&](const auto& shown) {
      const auto live = shown.lock();
      return !live || live.get() == &banner;
    });
  }

 private:
  /// The player was asked and did not agree; until asked again.
  bool Refused() const {
    return asksConsent && record.Number(kAnswered) == 1 && record.Number(kAgreed) != 1;
  }

  void Raise(std::function<void()> event) { pending.push_back(std::move(event)); }

  void Deliver() {
    if (pending.empty()) return;
    // The batch is taken out first, so an event raised by a handler lands in the emptied list and
    // waits for the next Update instead of changing the list being walked.
    auto events = std::exchange(pending, {});
    const auto raise = [&events] {
      for (const auto& event : events) event();
    };
    if (onMainThread && !faults.fromAnotherThread) return raise();
    // Joining at once keeps `events`, which the lambda holds by reference, alive until the thread
    // is done. The handlers run on another thread, but never alongside this one.
    std::thread(raise).join();
  }

  engine::Preferences record;
  bool asksConsent;
  bool initialized = false;
  bool onMainThread = false;
  ConsentStatus status = ConsentStatus::Unknown;
  AdDone whenAnswered;
  std::shared_ptr<HouseSpot> showing;
  Spot spot{.format = AdFormat::Interstitial};
  std::vector<std::weak_ptr<HouseBanner>> banners;
  std::vector<std::function<void()>> pending;
};

void HouseSpot::Show(std::function<void()> rewarded) {
  reward = std::move(rewarded);
  network.Show(*this);
}

void HouseBanner::Load() { network.Load(*this); }
void HouseBanner::Destroy() { network.Destroy(*this); }

}  // namespace

std::unique_ptr<Ads> MakeHouseAds(engine::FileSystem& files, std::string recordPath,
                                  bool asksConsent) {
  return std::make_unique<HouseAds>(files, std::move(recordPath), asksConsent);
}

}  // namespace services
