// What the advertising does for the parts below, which know it only by the jobs they name.

#include "ads/for_the_parts_below.h"

#include "ads/ad_unit_ids.h"
#include "ads/banners.h"
#include "ads/coins.h"
#include "ads/interstitials.h"
#include "core/fade_manager.h"
#include "core/providers.h"
#include "core/scene_names.h"
#include "core/stage_exit.h"
#include "hints/coin_purse.h"
#include "shell/ad_breaks.h"
#include "shell/title_scene_manager.h"

namespace game {
namespace {

class WaysOut final : public StageExits {
  void LeaveForEntryScene() const override {
    // With ads removed no interstitial will close and take the banners down, so that and the fade
    // are done here.
    if (AdUnitIds::AdsAreRemoved()) {
      DestroyBanners();
      FadeManager::FadeOut(1, kEntrySceneIndex);
    } else {
      // The interstitial does the rest: it removes the same two banners and fades to the entry
      // scene, after its ad has closed or at once if none can be shown.
      Interstitial::instance->ShowIntersititial();
    }
  }

  bool EntrySceneIsTitle() const override { return TitleSceneManager::IsSolo(); }

  void DestroyBanners() const override {
    BannerTop::Remove();
    BannerBottom::Remove();
  }
};

class ShellAdBreaks final : public AdBreaks {
  bool AdsAreRemoved() const override { return AdUnitIds::AdsAreRemoved(); }

  // The instance is used without a check, so a break may be asked for only while a scene holds its
  // placement.
  void ShowInterstitial(AdBreak adBreak) const override {
    switch (adBreak) {
      case AdBreak::ToEntry:
        return Interstitial::instance->ShowIntersititial();
      case AdBreak::AfterDownload:
        return SelectInterstitial::instance->ShowIntersititial();
      case AdBreak::OnContinue:
        return ContinueInterstitial::instance->ShowIntersititial();
    }
  }

  // Unlike DestroyBanners, this leaves a banner without a view in place, so one that is still to
  // be requested is not lost.
  void RemoveIfShowing(BannerPlace banner) const override {
    switch (banner) {
      case BannerPlace::StageTop:
        return BannerTop::RemoveIfShowing();
      case BannerPlace::StageBottom:
        return BannerBottom::RemoveIfShowing();
      case BannerPlace::TitleTop:
        return TitleBannerTop::RemoveIfShowing();
      case BannerPlace::TitleBottom:
        return TitleBannerBottom::RemoveIfShowing();
    }
  }
};

class Coins final : public CoinPurse {
  int Balance() const override { return CoinBalance(); }
  int Price() const override { return kCoinPrice; }
};

}  // namespace

// The three classes hold no data and look up the instance, the balance or the settings at each
// call, so no placement has to exist yet.
void GiveAdJobsToThePartsBelow() {
  Providers<StageExits>::Give<WaysOut>();
  Providers<AdBreaks>::Give<ShellAdBreaks>();
  Providers<CoinPurse>::Give<Coins>();
}

}  // namespace game
