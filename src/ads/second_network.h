#pragma once

#include <memory>
#include <string>

#include "core/vocabulary.h"
#include "services/ads.h"

namespace game {

/// Starts the second ad network, which our house ads also stand in for.
class SecondAdsInitializer final : public Component {
 public:
  static inline Instance<SecondAdsInitializer> instance;

  std::string _androidGameId;
  std::string _iOSGameId;
  bool _testMode = true;
  std::string _gameId;

  void InitializeAds();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override { instance.Claim(this); }
};

/// An interstitial for a player who comes back after a while away.
class SecondAdsInterstitial final : public Component {
 public:
  static inline Instance<SecondAdsInterstitial> instance;
  static constexpr float kSecondsAway = 10;

  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOsAdUnitId = "Interstitial_iOS";
  std::string _adUnitId;
  Ref<SceneObject> waitingPanel;
  /// The game's real time when the app last went to the background, and the calendar's.
  double savedTime = 0;
  std::int64_t savedCalendar = 0;
  bool showInterstitial = false;

  void LoadAd();
  void ShowAd();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override { LoadAd(); }
  void WhenPauseChanges(bool paused) override;
  void WhenResumed();
  double SecondsAway() const;

  std::shared_ptr<services::FullScreenAd> ad;
};

/// A rewarded spot of the second network. It grants nothing.
class SecondAdsHintReward final : public Component {
 public:
  static inline Instance<SecondAdsHintReward> instance;

  std::string _androidAdUnitId;
  std::string _iOsAdUnitId;
  std::string _adUnitId;

  void ShowAd();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override { LoadAd(); }
  void LoadAd();

  std::shared_ptr<services::FullScreenAd> ad;
};

}  // namespace game
