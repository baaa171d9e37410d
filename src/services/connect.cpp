/*
 * Builds the services in order of need, from the device data and build settings already in
 * `services`, so those must be filled in first.
 */
#include "services/connect.h"

#include "services/ads.h"
#include "services/messaging.h"
#include "services/notifications.h"
#include "services/remote_settings.h"
#include "services/review.h"
#include "services/share.h"

namespace services {

void Connect(Services& services, engine::FileSystem& files, StoreOptions store,
             Browser::Launcher launcher) {
  const Device& device = services.device;
  // Remote settings and messaging keep a reference to this store, so it comes first and must
  // outlive them.
  services.store = MakeCurlStore(std::move(store));
  services.remoteSettings = MakeStoreSettings(*services.store);
  services.messaging =
      MakeStoreMessaging(*services.store, files, device.dataFolder + "/messages.json");
  services.notifications =
      MakeWindowNotifications(device.apiLevel, files, device.dataFolder + "/notifications.json");
  // Made before the share service, which is given it.
  services.browser = std::make_unique<Browser>(std::move(launcher));
  services.share = MakeComposeLinkShare(*services.browser, services.build.links.compose);
  services.review = MakeSilentReview();
  services.ads = MakeHouseAds(files, device.dataFolder + "/consent.json", device.asksConsent);
}

}  // namespace services
