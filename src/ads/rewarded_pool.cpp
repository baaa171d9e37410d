/*
 * Keeps rewarded videos loaded ahead of time and turns a finished one into a hint, a camera unlock
 * or a stamp. Loaded queues a video in adPool and, while there is room, schedules the next load
 * through Retry. ShowHead plays the front of the queue, and OnClosed removes it and asks for a
 * replacement. isLoadingAd covers the whole chain of load, wait and retry, so only one chain runs
 * at a time. Network callbacks pass through OnMainThread before they touch the pool.
 */
#include "ads/rewarded_pool.h"

#include "ads/ad_unit_ids.h"
#include "ads/coins.h"
#include "ads/main_thread_queue.h"
#include "ads/stamp_card.h"
#include "core/game_manager.h"
#include "core/save_data.h"
#include "core/screen_shot.h"
#include "core/sound_manager.h"
#include "core/sounds.h"
#include "hints/hint_image.h"
#include "services/content_store.h"
#include "services/services.h"
#include "shell/title_scene_manager.h"

namespace game {
namespace {

constexpr float kWaitWhileOffline = 10;
constexpr float kWaitAfterFailedLoad = 5;

services::Ads& Network() { return *services::Get().ads; }

/// A reward reaches the scene after the frame in which the video ended.
Routine GrantAfterFrame(std::function<void()> grant) {
  co_await EndOfFrame();
  LogInfo("リワード広告視聴完了");
  MainThreadEventExecutor::Execute(std::move(grant));
}

}  // namespace

// The tag fills the first placeholder of each format and args fill the rest. A null tag ends the
// call before the format is used.
template <class... Args>
void RewardedPool::Say(LogLevel level, std::string_view format, const Args&... args) const {
  if (!setup.tag) return;
  Log(level, fmt::format(fmt::runtime(format), setup.tag, args...));
}

// Does nothing when the pool is full or a load is under way, so callers need not check first. The
// flag goes up before the network check because an offline wait also counts as loading.
void RewardedPool::RequestReward() {
  if (static_cast<int>(adPool.size()) >= setup.maxAdPoolSize || isLoadingAd) return;
  isLoadingAd = true;
  if (!services::Get().store->IsReachable()) {
    Say(LogLevel::Warning, "ネットワーク接続なし。リワード広告{}のロードを一時停止します。");
    return CountFailure(kWaitWhileOffline);
  }
  adUnitId = UnitIdFor("rewarded", setup.unit);
  Say(LogLevel::Info, "リワード広告{}をロード中...");
  Network().Load(services::AdFormat::Rewarded, adUnitId,
                 [self = Ref<RewardedPool>(this)](auto ad, auto error) {
                   // The Ref is tested on the main thread, at the moment of use, because the pool
                   // may have gone while the answer was waiting.
                   OnMainThread([self, ad, error] {
                     if (self) self->Loaded(ad, error);
                   });
                 });
}

// Failures one to four in a row each schedule another try; the fifth gives up, lowers the flag and
// zeroes the count. Offline that makes four waits of 10 seconds. After that nothing loads until
// RequestReward is called again, for example by a tap on an empty pool.
void RewardedPool::CountFailure(float wait) {
  if (++retryCount < maxRetryCount) {
    Run(Retry(wait));
    return;
  }
  if (setup.tag) LogError("最大リトライ回数に達したため、広告のロードを中止します。");
  isLoadingAd = false;
  retryCount = 0;
}

Routine RewardedPool::Retry(float wait) {
  co_await Seconds(wait);
  // RequestReward would return at once with the flag still up.
  isLoadingAd = false;
  RequestReward();
}

void RewardedPool::Loaded(std::shared_ptr<services::FullScreenAd> ad,
                          std::optional<services::AdError> error) {
  if (!ad || error) {
    Say(LogLevel::Error, "リワード広告{}の読み込み失敗: {}", error ? error->message : "");
    return CountFailure(kWaitAfterFailedLoad);
  }
  Say(LogLevel::Info, "リワード広告{}の読み込み成功");
  adPool.push_back(ad);
  retryCount = 0;
  Say(LogLevel::Info, "現在の広告{}ストック: {}", adPool.size());
  ForwardSpotEvents(*ad, *this, &RewardedPool::OnClosed, &RewardedPool::OnFailedToShow);
  // A full pool ends the chain. Otherwise the flag stays up through the refill wait, and Retry
  // lowers it before the next load.
  if (static_cast<int>(adPool.size()) >= setup.maxAdPoolSize) {
    isLoadingAd = false;
  } else if (setup.refillWait) {
    Run(Retry(*setup.refillWait));
  }
}

// The video stays in adPool while it plays, so it counts towards maxAdPoolSize until OnClosed pops
// it.
bool RewardedPool::ShowHead(std::function<void()> rewarded) {
  if (adPool.empty()) {
    if (confirm) confirm->Hide();
    if (useCoin) useCoin->Hide();
    if (failedToLoad) failedToLoad->Show();
    if (setup.tag) LogInfo("リワード広告がありません。ロードを試みます...");
    RequestReward();
    return false;
  }
  if (setup.tag) LogInfo("リワード広告を表示します");
  adPool.front()->Show([self = Ref<RewardedPool>(this), rewarded = std::move(rewarded)] {
    OnMainThread([self, rewarded] {
      if (self) rewarded();
    });
  });
  return true;
}

void RewardedPool::OnClosed() {
  AfterClose();
  // Popping comes before the request, since a full pool would refuse to load.
  if (!adPool.empty()) adPool.pop_front();
  RequestReward();
}

void RewardedPool::OnFailedToShow(const services::AdError& error) {
  Say(LogLevel::Error, "リワード広告{}の全画面表示失敗: {}", error.message);
  if (confirm) confirm->Hide();
  if (failedToShow) failedToShow->Show();
  RequestReward();
}

void RewardedPool::FindCards(const SceneObject& dialog) {
  confirm = dialog.FindBelow("Confirm");
  useCoin = dialog.FindBelow("UseCoin");
  failedToLoad = dialog.FindBelow("FailedToLoad");
  failedToShow = dialog.FindBelow("FailedToShow");
}

void RewardedPool::WhenStarted() {
  RequestReward();
  ShowOffer();
}

bool RewardedPool::ShowThenGrant(std::function<void()> grant) {
  // self needs no test here: ShowHead calls this only after testing its own Ref to the same pool.
  return ShowHead([self = Ref<RewardedPool>(this), grant] { self->Run(GrantAfterFrame(grant)); });
}

void RewardedPool::ShowOffer() {
  // StampReward sets no useCoin card, so for it this returns and the confirm card is left as it
  // is.
  if (!confirm || !useCoin) return;
  const bool solo = TitleSceneManager::IsSolo();
  confirm->SetShown(solo);
  useCoin->SetShown(!solo);
}

void RewardedPool::CloseNotice(const Ref<SceneObject>& notice) {
  if (notice) notice->Hide();
  ShowOffer();
}

Routine RestoreMusicAfterSpot() {
  co_await EndOfFrame();
  const Ref<SoundSource> music = *SoundManager::bgm;
  // The position is read before ResetAudio, to be handed to PlayFrom afterwards. With the music
  // switched off the reset still happens, but nothing is played.
  const float position = music ? music->Position() : 0;
  ResetAudio();
  if (music && IsMusicOn()) music->PlayFrom(position);
}

// The hint.

HintReward::HintReward()
    : RewardedPool({.maxAdPoolSize = 3,
                    .unit = &services::AdSettings::hintReward,
                    .tag = "(Hint)",
                    .refillWait = 1}) {}

void HintReward::Describe(Fields& fields) { fields("hintDialog", hintDialog); }

void HintReward::WhenCreated() {
  instance.Claim(this);
  dialog = hintDialog->FindBelow("Dialog");
  FindCards(*hintDialog);
}

void HintReward::ShowReward() {
  if (AdUnitIds::AdsAreRemoved()) return ShowHint();
  // An earlier video's mark stays until the app next comes back to the foreground.
  showHintReward |= ShowThenGrant([self = Ref<HintReward>(this)] {
    if (self) self->ShowHint();
  });
}

void HintReward::UseCoin() {
  SpendCoins();
  ShowHint();
}

void HintReward::ShowHint() {
  hintDialog->Need<HintImage>()->UnlockChosenTile();
  if (dialog) dialog->Hide();
}

void HintReward::AfterClose() { Run(RestoreMusicAfterSpot()); }

// The camera.

ScreenShotReward::ScreenShotReward()
    : RewardedPool({.maxAdPoolSize = 1,
                    .unit = &services::AdSettings::cameraReward,
                    .tag = "(Cameara)",
                    .refillWait = std::nullopt}) {}

void ScreenShotReward::Describe(Fields& fields) { fields("ScreenShotDialog", ScreenShotDialog); }

void ScreenShotReward::WhenCreated() {
  instance.Claim(this);
  FindCards(*ScreenShotDialog);
}

void ScreenShotReward::ShowReward() {
  if (AdUnitIds::AdsAreRemoved()) return Unlock();
  showScreenShotReward |= ShowThenGrant([self = Ref<ScreenShotReward>(this)] {
    if (self) self->Unlock();
  });
}

// Differs from Unlock only in spending coins; both store the unlock under the current stage's key
// before asking for the shot.
void ScreenShotReward::UseCoin() {
  SaveData::SetBool(ScreenShot::UnlockKey(GameManager::instance->stageName), true);
  SpendCoins();
  TakeTheShot();
}

void ScreenShotReward::Unlock() {
  SaveData::SetBool(ScreenShot::UnlockKey(GameManager::instance->stageName), true);
  TakeTheShot();
}

void ScreenShotReward::TakeTheShot() {
  if (confirm) confirm->Parent()->Hide();
  ScreenShot::instance->OnShotButton();
}

void ScreenShotReward::AfterClose() { Run(RestoreMusicAfterSpot()); }

// The stamp card.

StampReward::StampReward()
    : RewardedPool({.maxAdPoolSize = 3,
                    .unit = &services::AdSettings::stampReward,
                    .tag = nullptr,
                    .refillWait = 1}) {}

void StampReward::Describe(Fields& fields) {
  fields("confirm", confirm)("failedToLoad", failedToLoad)("failedToShow", failedToShow);
}

void StampReward::ShowReward() {
  if (AdUnitIds::AdsAreRemoved()) return GrantStamp();
  ShowHead([] {
    MainThreadEventExecutor::Execute([] {
      if (StampReward::instance) StampReward::instance->GrantStamp();
    });
  });
}

void StampReward::GrantStamp() {
  if (StampCardManager::instance) StampCardManager::instance->AddStamp();
}

}  // namespace game
