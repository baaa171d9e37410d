#pragma once

#include <memory>
#include <set>
#include <string>

#include "core/vocabulary.h"

namespace engine {
class Bundle;
}

namespace game {

/// Keeps a stage's bundles mounted, so that its scenes can be loaded by name while it is played.
class AssetBundleCache {
 public:
  /// The key is where the bundle came from. One that is in use keeps the bundle it has.
  static void AddBundle(const std::string& key, std::shared_ptr<const Bundle> bundle);
  /// Their pictures and sounds go as soon as no scene uses them.
  static void UnloadAllBundles();

 private:
  static inline Static<std::set<std::string>> loadedBundles;
};

}  // namespace game
