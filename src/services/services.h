#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/build_settings.h"
#include "services/device.h"

namespace services {

class Ads;
class Browser;
class ContentStore;
class Messaging;
class Notifications;
class RemoteSettings;
class Review;
class Share;

/// Everything that the game asks of the world outside it. The app makes one and fills it in; for
/// as long as it lives, game code reaches it through Get().
class Services {
 public:
  Services(BuildSettings build, Device device);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  /// Hands over what has arrived since the last frame. Call it before every frame.
  void Update(float seconds);

  /// Blocks until no request is under way. With a stepped clock, call it before each Update: every
  /// request then takes exactly one frame, however slow the network is.
  void WaitUntilIdle();

  BuildSettings build;
  Device device;
  std::unique_ptr<ContentStore> store;
  std::unique_ptr<RemoteSettings> remoteSettings;
  std::unique_ptr<Messaging> messaging;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Share> share;
  std::unique_ptr<Review> review;
  std::unique_ptr<Ads> ads;
  /// Writes what is on the screen to a PNG file, or throws. Empty where nothing is drawn.
  std::function<void(const std::string& path)> captureScreen;
};

/// The newest Services. A Fault when there is none.
Services& Get();

}  // namespace services
