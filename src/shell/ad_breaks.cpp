/*
 * Passes the scenes' questions and requests on to the providers of AdBreaks, so that the scenes
 * need not know the advertising code.
 */
#include "shell/ad_breaks.h"

#include "core/providers.h"

namespace game {

bool AdsAreRemoved() {
  return Providers<AdBreaks>::First([](const AdBreaks& ads) { return ads.AdsAreRemoved(); });
}

void ShowInterstitial(AdBreak adBreak) {
  ForEachProvider<AdBreaks>([&](const AdBreaks& ads) { ads.ShowInterstitial(adBreak); });
}

void RemoveBannerIfShowing(BannerPlace banner) {
  ForEachProvider<AdBreaks>([&](const AdBreaks& ads) { ads.RemoveIfShowing(banner); });
}

}  // namespace game
