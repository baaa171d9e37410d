#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Which version of a bundle this is.
struct VersionStamp {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  /// Of an object that was last updated at that time.
  static VersionStamp Of(std::chrono::sys_seconds updated);
  /// Reads what Text wrote, and nothing else.
  static std::optional<VersionStamp> Parse(std::string_view text);
  /// 32 hexadecimal digits.
  std::string Text() const;

  friend bool operator==(const VersionStamp&, const VersionStamp&) = default;
};

struct LoadedSceneInfo {
  std::string url;
  VersionStamp hash;
};

/// A list of bundles by address and version.
struct LoadedScenes {
  std::vector<LoadedSceneInfo> loadedSceneInfos;

  void AddInfo(std::string url, VersionStamp hash) {
    loadedSceneInfos.push_back({std::move(url), hash});
  }
  auto begin() const { return loadedSceneInfos.begin(); }
  auto end() const { return loadedSceneInfos.end(); }
};

/// The save store keeps the stamp of each cached bundle under this and the bundle's path.
inline constexpr std::string_view kStampKeyPrefix = "cacheHash_";

std::optional<VersionStamp> StoredStamp(const std::string& objectPath);
void StoreStamp(const std::string& objectPath, VersionStamp stamp);

/// The stamps that earlier versions of the app left in the preferences.
std::vector<std::string> GetCacheHashKeys();
/// Moves those to the save store.
void MigrateLegacyStamps();

}  // namespace game
