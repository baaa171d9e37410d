#include "services/services.h"

#include "engine/base/fault.h"
#include "services/ads.h"
#include "services/browser.h"
#include "services/content_store.h"
#include "services/messaging.h"
#include "services/notifications.h"
#include "services/remote_settings.h"
#include "services/review.h"
#include "services/share.h"

namespace services {
namespace {

// Follows its owner's lifetime, so a restart of the app has nothing to put back here.
Services* current = nullptr;

}  // namespace

Services::Services(BuildSettings build, Device device)
    : build(std::move(build)), device(std::move(device)) {
  current = this;
}

Services::~Services() {
  if (current == this) current = nullptr;
}

void Services::Update(float seconds) {
  if (store) store->Update();
  if (messaging) messaging->Update(seconds);
  if (ads) ads->Update(seconds);
}

void Services::WaitUntilIdle() {
  if (store) store->WaitUntilIdle();
}

Services& Get() {
  if (!current) throw engine::Fault("the services have not been set up");
  return *current;
}

}  // namespace services
