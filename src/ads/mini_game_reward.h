#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/vocabulary.h"
#include "services/ads.h"

namespace game {

/// The one video that starts a stage's mini-game. It stays loaded across the clear scene's reload
/// of the game scene, and goes when the player returns to the stages.
class MiniGameReward final : public Component {
 public:
  static inline Instance<MiniGameReward> instance;
  static constexpr int maxRetryCount = 30;

  /// Kept by the class: they outlive any one holder.
  struct Event {
    std::vector<std::pair<const void*, std::function<void()>>> handlers;
    void Add(const void* owner, std::function<void()> handler) {
      handlers.emplace_back(owner, std::move(handler));
    }
    void Remove(const void* owner) {
      std::erase_if(handlers, [owner](const auto& entry) { return entry.first == owner; });
    }
    void Raise() const {
      for (const auto& [owner, handler] : std::vector(handlers)) handler();
    }
  };
  static inline Static<Event> OnRewardEarned;
  static inline Static<Event> OnRewardShowFailed;

  std::string adUnitId;
  std::shared_ptr<services::FullScreenAd> rewardedAd;
  bool isLoadingAd = false;
  int retryCount = 0;

  void RequestReward();
  void ShowReward();
  bool IsRewardReady() const { return rewardedAd && rewardedAd->CanShow(); }

 private:
  void WhenCreated() override;
  void WhenStarted() override { RequestReward(); }
  void WhenDestroyed() override;
  void WhenSceneLoaded(const std::string& sceneName) override;

  void Loaded(std::shared_ptr<services::FullScreenAd> ad, std::optional<services::AdError> error);
  void RetryAfter(float seconds);
  void OnClosed();
  void OnFailedToShow(const services::AdError& error);
};

/// The clear scene's offer of the mini-game.
class MiniGameRewardUIManager final : public Component {
 public:
  Ref<SceneObject> confirm;
  Ref<SceneObject> failedToShow;
  Ref<SoundSource> buttonSound;

  void OnClickRewardButton();
  void UseCoin();
  void OnRewardEarned();
  void OnRewardShowFailed();

  void Describe(Fields& fields) override;

 private:
  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace game
