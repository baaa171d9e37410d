#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "ads/main_thread_queue.h"
#include "core/vocabulary.h"
#include "services/ads.h"
#include "services/build_settings.h"

namespace game {

/// A few rewarded spots loaded ahead of the player's tap, with a bounded number of retries when the
/// network is away or has nothing to give. The hint, the camera and the stamp card each keep one.
class RewardedPool : public Component {
 public:
  static constexpr int maxRetryCount = 5;

  /// Loads until the pool is full.
  void RequestReward();

 protected:
  struct Setup {
    int maxAdPoolSize;
    /// Which of the build's units it shows.
    std::string services::AdSettings::*unit;
    /// In its log lines, "(Hint)"; none for a pool that keeps quiet.
    const char* tag;
    /// Between two loads while the pool fills up.
    std::optional<float> refillWait;
  };

  explicit RewardedPool(Setup setup) : setup(setup) {}

  /// Plays the spot at the head of the pool, which keeps its place until it closes. False when the
  /// pool is empty.
  bool ShowHead(std::function<void()> rewarded);
  void CloseNotice(const Ref<SceneObject>& notice);
  /// The card that this build offers: the video alone in a single-stage build, else also coins.
  void ShowOffer();
  /// Finds the offer's cards by their names below the dialog.
  void FindCards(const SceneObject& dialog);
  /// Starts loading, and shows the card of this build.
  void WhenStarted() override;
  /// Shows the spot at the head of the pool, and grants after the frame in which it has been
  /// watched to its end. False when there was none to show.
  bool ShowThenGrant(std::function<void()> grant);

  /// Set on creation, by their names among the dialog's objects.
  Ref<SceneObject> confirm;
  Ref<SceneObject> useCoin;
  Ref<SceneObject> failedToLoad;
  Ref<SceneObject> failedToShow;

  std::deque<std::shared_ptr<services::FullScreenAd>> adPool;
  int retryCount = 0;
  bool isLoadingAd = false;
  std::string adUnitId;

 private:
  void Loaded(std::shared_ptr<services::FullScreenAd> ad, std::optional<services::AdError> error);
  void CountFailure(float wait);
  Routine Retry(float wait);
  void OnClosed();
  void OnFailedToShow(const services::AdError& error);

  /// What the pool's owner adds after a spot has closed.
  virtual void AfterClose() {}

  template <class... Args>
  void Say(LogLevel level, std::string_view format, const Args&... args) const;

  Setup setup;
};

/// Hands the unlocked tile over once a video has been watched or coins paid.
class HintReward final : public RewardedPool {
 public:
  static inline Instance<HintReward> instance;

  HintReward();

  Ref<SceneObject> hintDialog;
  Ref<SceneObject> dialog;
  bool showHintReward = false;

  void ShowReward();
  void UseCoin();
  void ShowHint();
  void CloseFailedToLoad() { CloseNotice(failedToLoad); }
  void CloseFailedToShow() { CloseNotice(failedToShow); }

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void AfterClose() override;
};

/// Unlocks a stage's camera, and takes the snapshot that the player asked for.
class ScreenShotReward final : public RewardedPool {
 public:
  static inline Instance<ScreenShotReward> instance;

  ScreenShotReward();

  Ref<SceneObject> ScreenShotDialog;
  bool showScreenShotReward = false;

  void ShowReward();
  void UseCoin();
  void CloseFailedToLoad() { CloseNotice(failedToLoad); }
  void CloseFailedToShow() { CloseNotice(failedToShow); }

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void AfterClose() override;
  void Unlock();
  void TakeTheShot();
};

/// A stamp on the card for each video watched to its end.
class StampReward final : public RewardedPool {
 public:
  static inline Instance<StampReward> instance;

  StampReward();

  void ShowReward();
  void GrantStamp();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override { instance.Claim(this); }
};

/// Once a spot has taken the speakers, brings the music back where it was.
Routine RestoreMusicAfterSpot();

/// Passes a spot's close and failure to its owner on the main thread, for as long as the owner
/// lives.
template <class Owner>
void ForwardSpotEvents(services::FullScreenAd& ad, Owner& owner, void (Owner::*closed)(),
                       void (Owner::*failed)(const services::AdError&)) {
  const Ref<Owner> self(&owner);
  ad.closed = [self, closed] {
    OnMainThread([self, closed] {
      if (self) ((*self).*closed)();
    });
  };
  ad.failedToShow = [self, failed](const services::AdError& error) {
    OnMainThread([self, failed, error] {
      if (self) ((*self).*failed)(error);
    });
  };
}

}  // namespace game
