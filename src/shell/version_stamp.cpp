/*
 * Writes bundle versions as hexadecimal text, reads them back, and keeps that text in the save
 * store under a prefix plus the bundle's path. The migration moves stamps found in the preferences
 * into the save store under unchanged keys, which is why StoredStamp can find them afterwards.
 */
#include "shell/version_stamp.h"

#include <charconv>

#include "core/save_data.h"
#include "engine/assets/content_layout.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

constexpr std::uint64_t kSecondsFromYearOneToUnixEpoch = 62'135'596'800;
constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::size_t kDigitsPerHalf = 16;

// Parsing stops at the first character that is no hexadecimal digit, so a half counts only if the
// end was reached: "12g4" stops at the g and fails.
bool ParseHalf(std::string_view digits, std::uint64_t& half) {
  const char* end = digits.data() + digits.size();
  return std::from_chars(digits.data(), end, half, 16).ptr == end;
}

std::string StampKeyOf(const std::string& objectPath) {
  return std::string(kStampKeyPrefix) + objectPath;
}

}  // namespace

// Counts ticks of 100 nanoseconds from the start of year 1. One second after the Unix epoch gives
// (1 + 62135596800) * 10000000 = 621355968010000000.
VersionStamp VersionStamp::Of(std::chrono::sys_seconds updated) {
  return {0,
          (updated.time_since_epoch().count() + kSecondsFromYearOneToUnixEpoch) * kTicksPerSecond};
}

std::optional<VersionStamp> VersionStamp::Parse(std::string_view text) {
  VersionStamp stamp;
  // The length test has to come first: substr throws if its start lies past the end, and 16 digits
  // just fill 64 bits, so neither half can overflow.
  const bool whole = text.size() == 2 * kDigitsPerHalf &&
                     ParseHalf(text.substr(0, kDigitsPerHalf), stamp.high) &&
                     ParseHalf(text.substr(kDigitsPerHalf), stamp.low);
  return whole ? std::optional(stamp) : std::nullopt;
}

std::string VersionStamp::Text() const { return fmt::format("{:016x}{:016x}", high, low); }

std::optional<VersionStamp> StoredStamp(const std::string& objectPath) {
  return VersionStamp::Parse(SaveData::GetString(StampKeyOf(objectPath)));
}

void StoreStamp(const std::string& objectPath, VersionStamp stamp) {
  SaveData::SetString(StampKeyOf(objectPath), stamp.Text());
  LogInfo("Saved hash for {}: {}", objectPath, stamp.Text());
  SaveData::Save();
}

std::vector<std::string> GetCacheHashKeys() {
  std::vector<std::string> keys;
  // Bundles of stages outside this list are not looked up, so their keys stay in the preferences.
  for (const char* stage : {"2025", "Concert", "YogaStudio"}) {
    for (const StagePart& part : kStageParts) {
      std::string key = StampKeyOf(part.StorePath(stage));
      if (TheWorld().Prefs().Has(key)) keys.push_back(std::move(key));
    }
  }
  return keys;
}

void MigrateLegacyStamps() {
  const std::vector<std::string> keys = GetCacheHashKeys();
  if (keys.empty()) return LogInfo("No cache keys found in the preferences.");

  LogInfo("Migrating {} cache keys to SaveData...", keys.size());
  Preferences& preferences = TheWorld().Prefs();
  for (const std::string& key : keys) {
    LogInfo("{}", key);
    // An empty stamp is not copied, but its key is removed all the same.
    if (std::string stamp = preferences.Text(key); !stamp.empty()) SaveData::SetString(key, stamp);
    preferences.Remove(key);
  }
  SaveData::Save();
  preferences.Flush();
  LogInfo("Migration completed.");
}

}  // namespace game
