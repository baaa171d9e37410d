#pragma once

#include <string>
#include <string_view>

namespace services {

enum class SystemLanguage {
  Japanese,
  English,
  Korean,
  SimplifiedChinese,
  TraditionalChinese,
  Other,
};

/// Reads a locale ("ja_JP.UTF-8", "zh-Hant") or one of the game's own codes (jp, en, ko, cn, tw).
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The machine that the game runs on.
struct Device {
  SystemLanguage language = SystemLanguage::English;
  std::string dataFolder = "/data";    ///< Saves, preferences and the shared capture.
  std::string cacheFolder = "/cache";  ///< What can be fetched again.
  int apiLevel = 34;                   ///< From 33 on, notifications need the player's permission.
  bool asksConsent = true;             ///< Where the law wants ads to ask first.
};

}  // namespace services
