#include "ads/ad_unit_ids.h"

#include "services/services.h"

namespace game {

void AdUnitIds::WhenCreated() {
  if (!instance.Claim(this)) return Object().Destroy();
  TheWorld().KeepAcrossLoads(Object());

  const services::BuildSettings& build = services::Get().build;
  testAd = build.ads.testAd;
  removeAd = build.ads.removeAd;
  android = build.links.storePage;
}

}  // namespace game
