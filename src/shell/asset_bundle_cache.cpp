/*
 * Mounts bundles in the shared library and remembers their keys, so that unloading takes down only
 * what was added here.
 */
#include "shell/asset_bundle_cache.h"

#include "engine/assets/bundle_library.h"

namespace game {

void AssetBundleCache::AddBundle(const std::string& key, std::shared_ptr<const Bundle> bundle) {
  // A repeated key stops here, before a second Mount.
  if (!loadedBundles->insert(key).second) return;
  TheBundles().Mount(key, std::move(bundle));
  LogInfo("Added AssetBundle to cache: {}", key);
}

void AssetBundleCache::UnloadAllBundles() {
  for (const std::string& key : std::exchange(*loadedBundles, {})) {
    TheBundles().Unmount(key);
    LogInfo("Unloaded AssetBundle: {}", key);
  }
}

}  // namespace game
