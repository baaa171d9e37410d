/*
 * Ties the component classes of the advertising to the string names by which the registry knows
 * them, and some of their methods to names as well. It also hands the advertising's jobs to the
 * parts below, so one call of RegisterAds sets up both.
 */
#include "ads/register.h"

#include "ads/ad_overlay.h"
#include "ads/ad_unit_ids.h"
#include "ads/banners.h"
#include "ads/button_handlers.h"
#include "ads/consent.h"
#include "ads/for_the_parts_below.h"
#include "ads/interstitials.h"
#include "ads/main_thread_queue.h"
#include "ads/mini_game_reward.h"
#include "ads/rewarded_pool.h"
#include "ads/second_network.h"
#include "ads/stamp_card.h"
#include "engine/scene/registry.h"

namespace game {

void RegisterAds(Registry& registry) {
  // Done first, so the jobs are in place before the registry can make any component listed here.
  GiveAdJobsToThePartsBelow();
  registry.Add<AdUnitIds>("AdUnitIds");
  // MainThreadEventExecutor::Initialize adds this one in code, to an object that it keeps across
  // scene loads.
  registry.Add<MainThreadEventExecutor>("MainThreadEventExecutor");
  registry.Add<AdOverlay>("AdOverlay")
      .Offers("CloseSpot", &AdOverlay::CloseSpot)
      .Offers("AnswerConsent", &AdOverlay::AnswerConsent);
  registry.Add<GDPR>("GDPR")
      .Offers("LoadAndShowConsentForm", &GDPR::LoadAndShowConsentForm)
      .Offers("GDPRReset", &GDPR::GDPRReset);
  registry.Add<GDPRDialogOKButtonHandler>("GDPRDialogOKButtonHandler");

  // Only the concrete classes are listed: the shared banner bases have protected constructors, and
  // InterstitialPlacement is abstract.
  registry.Add<BannerTop>("BannerTop");
  registry.Add<BannerBottom>("BannerBottom");
  registry.Add<TitleBannerTop>("TitleBannerTop");
  registry.Add<TitleBannerBottom>("TitleBannerBottom");
  registry.Add<Interstitial>("Interstitial");
  registry.Add<ContinueInterstitial>("ContinueInterstitial");
  registry.Add<SelectInterstitial>("SelectInterstitial");
  registry.Add<SecondAdsInitializer>("SecondAdsInitializer");
  registry.Add<SecondAdsInterstitial>("SecondAdsInterstitial");

  registry.Add<HintReward>("HintReward");
  registry.Add<ScreenShotReward>("ScreenShotReward");
  // ShowReward is offered by name because the button handlers below serve only HintReward and
  // ScreenShotReward.
  registry.Add<StampReward>("StampReward").Offers("ShowReward", &StampReward::ShowReward);
  registry.Add<SecondAdsHintReward>("SecondAdsHintReward");
  registry.Add<MiniGameReward>("MiniGameReward");
  // OnRewardEarned and OnRewardShowFailed are public too but not offered: they answer the events
  // of MiniGameReward, not a button.
  registry.Add<MiniGameRewardUIManager>("MiniGameRewardUIManager")
      .Offers("OnClickRewardButton", &MiniGameRewardUIManager::OnClickRewardButton)
      .Offers("UseCoin", &MiniGameRewardUIManager::UseCoin);
  registry.Add<StampCardManager>("StampCardManager");

  // Each alias is a separate instantiation of PlacementButton and so a type of its own, which
  // needs its own entry. A new alias in button_handlers.h has to be added here as well.
  registry.Add<WatchHintRewardButtonHandler>("WatchHintRewardButtonHandler");
  registry.Add<UseCoinForHintButtonHandler>("UseCoinForHintButtonHandler");
  registry.Add<FailedToLoadHintRewardButtonHandler>("FailedToLoadHintRewardButtonHandler");
  registry.Add<FailedToShowHintRewardButtonHandler>("FailedToShowHintRewardButtonHandler");
  registry.Add<WatchSSRewardButtonHandler>("WatchSSRewardButtonHandler");
  registry.Add<UseCoinForSSButtonHandler>("UseCoinForSSButtonHandler");
  registry.Add<FailedToLoadSSRewardButtonHandler>("FailedToLoadSSRewardButtonHandler");
  registry.Add<FailedToShowSSRewardButtonHandler>("FailedToShowSSRewardButtonHandler");
}

}  // namespace game
