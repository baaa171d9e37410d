/*
 * Keeps the build's advertising settings in one lasting component and picks the unit id for each
 * ad request.
 */
#include "ads/ad_unit_ids.h"

#include "ads/main_thread_queue.h"
#include "services/ads.h"
#include "services/services.h"

namespace game {

void AdUnitIds::WhenCreated() {
  // The entry scene's copy, loaded again, gives way to the first.
  if (!instance.Claim(this)) return Object().Destroy();
  TheWorld().KeepAcrossLoads(Object());

  const services::BuildSettings& build = services::Get().build;
  testAd = build.ads.testAd;
  removeAd = build.ads.removeAd;
  units = build.ads;
  android = build.links.storePage;
  MainThreadEventExecutor::Initialize();
}

std::string UnitIdFor(std::string_view format, std::string services::AdSettings::*unit) {
  // Without an instance `testAd` cannot be read, and the build's own unit is used.
  if (AdUnitIds::instance && AdUnitIds::instance->testAd) {
    return services::Get().ads->TestUnitId(format);
  }
  // The caller names the field by member pointer: `&AdSettings::bannerTop` yields the top banner's
  // unit.
  return services::Get().build.ads.*unit;
}

}  // namespace game
