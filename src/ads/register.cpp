#include "ads/register.h"

#include "ads/ad_unit_ids.h"
#include "ads/banners.h"
#include "ads/interstitials.h"
#include "engine/scene/registry.h"

namespace game {

void RegisterAds(Registry& registry) {
  registry.Add<AdUnitIds>("AdUnitIds");
  registry.Add<BannerTop>("BannerTop");
  registry.Add<BannerBottom>("BannerBottom");
  registry.Add<TitleBannerTop>("TitleBannerTop");
  registry.Add<TitleBannerBottom>("TitleBannerBottom");
  registry.Add<Interstitial>("Interstitial");
  registry.Add<ContinueInterstitial>("ContinueInterstitial");
  registry.Add<SelectInterstitial>("SelectInterstitial");
}

}  // namespace game
