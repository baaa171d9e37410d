#pragma once

#include <string>
#include <string_view>

#include "core/vocabulary.h"
#include "services/build_settings.h"

namespace game {

/// The build's advertising settings. The first one stays for the whole run, and starts the queue
/// through which the ad network reaches the main thread.
class AdUnitIds final : public Component {
 public:
  static inline Instance<AdUnitIds> instance;

  bool testAd = false;
  bool removeAd = false;
  /// Of each placement, by the build's settings.
  services::AdSettings units;
  /// The app's store page.
  std::string android;

  /// `removeAd`; also true in a scene that was opened without passing the app's entry.
  static bool AdsAreRemoved() { return !instance || instance->removeAd; }

 private:
  void WhenCreated() override;
};

/// The unit that a placement asks for, read afresh each time: the network's own test unit of that
/// format when the build says so.
std::string UnitIdFor(std::string_view format, std::string services::AdSettings::*unit);

}  // namespace game
