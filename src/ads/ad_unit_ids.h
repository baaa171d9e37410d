#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// The build's advertising settings. The first one stays for the whole run.
class AdUnitIds final : public Component {
 public:
  static inline Instance<AdUnitIds> instance;

  bool testAd = false;
  bool removeAd = false;
  /// The app's store page.
  std::string android;

  /// `removeAd`; also true in a scene that was opened without passing the app's entry.
  static bool AdsAreRemoved() { return !instance || instance->removeAd; }

 private:
  void WhenCreated() override;
};

}  // namespace game
