/*
 * Keeps one rewarded video loaded for the mini-game and starts the mini-game once it is earned.
 * The holder loads, shows and replaces the ad, and reports the outcome through two static events.
 * The clear scene's component listens to them while it is enabled, and then either fades to the
 * game scene or shows the failure dialog. Coins, and a game with its ads removed, reach the same
 * reward without a video.
 */
#include "ads/mini_game_reward.h"

#include "ads/ad_unit_ids.h"
#include "ads/coins.h"
#include "ads/main_thread_queue.h"
#include "ads/rewarded_pool.h"
#include "core/fade_manager.h"
#include "core/mini_game_manager.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "services/content_store.h"
#include "services/services.h"
#include "shell/clear_scene_manager.h"

namespace game {
namespace {

constexpr float kWaitWhileOffline = 60;
constexpr float kWaitAfterFailedLoad = 5;

services::Ads& Network() { return *services::Get().ads; }

// The count starts again from zero, so a later request has its full number of tries.
void GiveUp(int& retryCount) {
  LogError("最大リトライ回数に達したため、広告(Minigame)のロードを中止します。");
  retryCount = 0;
}

}  // namespace

void MiniGameReward::WhenCreated() {
  // A second holder, as a reload of the scene may bring, destroys its own object, and the first
  // stays with its loaded ad.
  if (!instance.Claim(this)) return Object().Destroy();
  TheWorld().KeepAcrossLoads(Object());
}

void MiniGameReward::WhenDestroyed() {
  if (const auto ad = std::exchange(rewardedAd, nullptr)) ad->Destroy();
}

void MiniGameReward::WhenSceneLoaded(const std::string& sceneName) {
  if (sceneName != kSelectScene && !IsTitleScene(sceneName)) return;
  LogInfo("MiniGameRewardを削除しました。");
  Object().Destroy();
}

void MiniGameReward::RequestReward() {
  // At most one load runs and one ad is held, so a late retry or a second caller does nothing
  // here.
  if (isLoadingAd || rewardedAd) return;
  if (!services::Get().store->IsReachable()) {
    LogWarning("ネットワーク接続なし。リワード広告(Minigame)のロードを一時停止します。");
    // Failures offline and failed loads share one count. With a limit of 30, failures 1 to 29 each
    // set a retry and the 30th gives up: offline throughout, that is 29 waits of 60 seconds, or 29
    // minutes.
    if (++retryCount < maxRetryCount) return RetryAfter(kWaitWhileOffline);
    return GiveUp(retryCount);
  }
  adUnitId = UnitIdFor("rewarded", &services::AdSettings::miniGameReward);
  LogInfo("リワード広告(Minigame)をロード中...");
  isLoadingAd = true;
  Network().Load(services::AdFormat::Rewarded, adUnitId,
                 [self = Ref<MiniGameReward>(this)](auto ad, auto error) {
                   OnMainThread([self, ad, error] {
                     if (self) self->Loaded(ad, error);
                   });
                 });
}

void MiniGameReward::RetryAfter(float seconds) {
  // The Ref and the wait are parameters, not captures: a coroutine copies its parameters into its
  // own frame, while captures would go with this temporary lambda at the end of the statement.
  Run([](Ref<MiniGameReward> self, float wait) -> Routine {
    co_await Seconds(wait);
    self->RequestReward();
  }(this, seconds));
}

void MiniGameReward::Loaded(std::shared_ptr<services::FullScreenAd> ad,
                            std::optional<services::AdError> error) {
  // Cleared before anything else, or the retry would be turned away by the guard in RequestReward.
  isLoadingAd = false;
  if (!ad || error) {
    LogError("リワード広告(Minigame)の読み込み失敗: {}", error ? error->message : "");
    if (++retryCount < maxRetryCount) return RetryAfter(kWaitAfterFailedLoad);
    return GiveUp(retryCount);
  }
  LogInfo("リワード広告(Minigame)の読み込み成功");
  rewardedAd = ad;
  retryCount = 0;
  ForwardSpotEvents(*ad, *this, &MiniGameReward::OnClosed, &MiniGameReward::OnFailedToShow);
}

void MiniGameReward::ShowReward() {
  // With ads removed the reward is given at once, without a video.
  if (AdUnitIds::AdsAreRemoved()) return OnRewardEarned->Raise();
  if (!IsRewardReady()) {
    LogInfo("リワード広告(Minigame)表示失敗");
    return OnRewardShowFailed->Raise();
  }
  LogInfo("リワード広告を(Minigame)表示します");
  rewardedAd->Show([self = Ref<MiniGameReward>(this)] {
    OnMainThread([self] {
      if (!self) return;
      self->Run([]() -> Routine {
        co_await EndOfFrame();
        LogInfo("リワード広告(Minigame)視聴完了");
        // Queued once more after the end of the frame, so the handlers run from the main thread's
        // queue in a later frame and not inside the ad's callback. The events are static, so
        // nothing is captured.
        MainThreadEventExecutor::Execute([] {
          ResetAudio();
          OnRewardEarned->Raise();
        });
      }());
    });
  });
}

void MiniGameReward::OnClosed() {
  Run([](Ref<MiniGameReward> self) -> Routine {
    // The ad is not destroyed within the call that reports its close. Emptying the member also
    // lets RequestReward past its guard.
    co_await EndOfFrame();
    if (const auto ad = std::exchange(self->rewardedAd, nullptr)) ad->Destroy();
    self->RequestReward();
  }(this));
}

void MiniGameReward::OnFailedToShow(const services::AdError& error) {
  LogError("Rewarded ad failed to open full screen content with error : {}", error.message);
  LogInfo("リワード広告(Minigame)表示失敗");
  OnRewardShowFailed->Raise();
  rewardedAd = nullptr;
  RequestReward();
}

void MiniGameRewardUIManager::Describe(Fields& fields) {
  fields("confirm", confirm)("failedToShow", failedToShow)("buttonSound", buttonSound);
}

void MiniGameRewardUIManager::WhenStarted() {
  // This also starts the loading again if the holder had given up before this scene was loaded.
  if (MiniGameReward::instance && !MiniGameReward::instance->IsRewardReady()) {
    MiniGameReward::instance->RequestReward();
  }
}

void MiniGameRewardUIManager::WhenEnabled() {
  // Raise goes through a copy of the list, so a handler removed during a raise may still be
  // called; hence the test of the Ref.
  MiniGameReward::OnRewardEarned->Add(this, [self = Ref<MiniGameRewardUIManager>(this)] {
    if (self) self->OnRewardEarned();
  });
  MiniGameReward::OnRewardShowFailed->Add(this, [self = Ref<MiniGameRewardUIManager>(this)] {
    if (self) self->OnRewardShowFailed();
  });
}

// The events outlive this component. Without the removal, enabling it again would add a second
// pair of handlers, and one video would be rewarded twice.
void MiniGameRewardUIManager::WhenDisabled() {
  MiniGameReward::OnRewardEarned->Remove(this);
  MiniGameReward::OnRewardShowFailed->Remove(this);
}

void MiniGameRewardUIManager::OnClickRewardButton() {
  if (MiniGameReward::instance) MiniGameReward::instance->ShowReward();
}

void MiniGameRewardUIManager::UseCoin() {
  SpendCoins();
  // Called directly, not raised as an event: the coins concern this component alone.
  OnRewardEarned();
}

void MiniGameRewardUIManager::OnRewardEarned() {
  if (confirm) confirm->Hide();
  if (AreEffectsOn() && buttonSound) buttonSound->Play();
  SaveManager& progress = *SaveManager::instance;
  const float startFlag = MiniGameManager::instance->miniGameStartFlagID;
  // Set before the fade, so the flag is there when the game scene loads.
  if (!progress.CheckEnableFlag(startFlag)) progress.SetEnableFlag(startFlag);
  FadeManager::FadeOut(1, ClearSceneManager::instance->stageName + "_GameScene");
}

void MiniGameRewardUIManager::OnRewardShowFailed() {
  if (confirm) confirm->Hide();
  if (failedToShow) failedToShow->Show();
}

}  // namespace game
