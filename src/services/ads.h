#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSystem;
}

namespace services {

/// What the ad network says went wrong.
struct AdError {
  std::string message;
};

enum class AdFormat { Interstitial, Rewarded };
enum class BannerPosition { Top, Bottom };

/// How long a rewarded spot runs before it has earned its reward.
inline constexpr float kRewardedSeconds = 5;
/// An interstitial can be closed this soon.
inline constexpr float kInterstitialSeconds = 1.5f;

/// A full-screen ad that has arrived. Its events come from the network's own thread unless the
/// network has been asked to raise them on the main thread.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual AdFormat Format() const = 0;
  /// False once it has been shown, or destroyed.
  virtual bool CanShow() const = 0;
  /// `rewarded` only for a rewarded spot, and only when it has been watched to its end.
  virtual void Show(std::function<void()> rewarded = {}) = 0;
  virtual void Destroy() = 0;

  std::function<void()> closed;
  std::function<void(const AdError&)> failedToShow;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load() = 0;
  virtual void Destroy() = 0;
};

/// The consent SDK's view of the player's answer.
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
std::string_view NameOf(ConsentStatus status);

using AdDone = std::function<void(std::optional<AdError>)>;
using AdLoaded = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

/// An ad network with its consent SDK. Ours contacts nobody: it shows the game's own promotions,
/// which the game draws from what the second half of this interface reports.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void Initialize(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void RaiseEventsOnMainThread(bool on) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, AdLoaded loaded) = 0;
  virtual std::shared_ptr<BannerView> MakeBanner(const std::string& unitId,
                                                 BannerPosition position) = 0;
  /// The network's own unit for trying a format out.
  virtual std::string TestUnitId(std::string_view format) const = 0;

  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentStatus Status() const = 0;
  virtual void UpdateConsentInfo(AdDone done) = 0;
  /// Calls `dismissed` at once when the player has answered before.
  virtual void LoadAndShowConsentFormIfRequired(AdDone dismissed) = 0;
  virtual void LoadAndShowConsentForm(AdDone dismissed) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual void ResetConsent() = 0;

  /// The full-screen ad on the screen, if any.
  struct Spot {
    AdFormat format;
    float secondsShown = 0;
    bool CanClose() const;
    /// A rewarded spot that is closed before this has earned nothing.
    bool HasEarned() const {
      return format == AdFormat::Rewarded && secondsShown >= kRewardedSeconds;
    }
  };
  virtual const Spot* Showing() const = 0;
  virtual void CloseSpot() = 0;
  virtual std::vector<BannerPosition> BannersShown() const = 0;
  virtual bool IsAskingConsent() const = 0;
  virtual void AnswerConsent(bool agreed) = 0;

  /// Delivers what has happened since the last frame.
  virtual void Update(float seconds) = 0;

  /// For tests: what goes wrong from now on.
  struct Faults {
    bool failToLoad = false;
    bool failToShow = false;
    /// Raise every event from another thread, as a network does that has not been told otherwise.
    bool fromAnotherThread = false;
  };
  Faults faults;
};

/// The player's consent is kept in `recordPath`. `asksConsent` says whether the device is where
/// the law wants the question asked; there, a player who did not agree is shown no banner and no
/// interstitial, only the videos that they ask for.
std::unique_ptr<Ads> MakeHouseAds(engine::FileSystem& files, std::string recordPath,
                                  bool asksConsent);

}  // namespace services
