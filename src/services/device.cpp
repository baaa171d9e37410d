/*
 * Splits a locale into lowercase tags and picks the language from the first; for Chinese, the tags
 * also choose the script.
 */
#include "services/device.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace services {
namespace {

/// "zh_TW.UTF-8" is zh, tw, utf, 8.
std::vector<std::string> TagsOf(std::string_view locale) {
  // Starts with one empty tag, so front() is valid even for an empty locale.
  std::vector<std::string> tags(1);
  for (const unsigned char c : locale) {
    if (std::isalnum(c)) {
      tags.back() += static_cast<char>(std::tolower(c));
    } else {
      tags.emplace_back();
    }
  }
  return tags;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const auto tags = TagsOf(locale);
  const auto has = [&](std::string_view tag) { return std::ranges::count(tags, tag) > 0; };
  const std::string& language = tags.front();

  if (language == "ja" || language == "jp") return SystemLanguage::Japanese;
  if (language == "en") return SystemLanguage::English;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "zh" || language == "cn" || language == "tw") {
    // An explicit hans beats the region: zh-Hans-HK is simplified, zh_HK traditional and plain zh
    // simplified. The code tw finds itself among the tags.
    const bool traditional = !has("hans") && (has("hant") || has("tw") || has("hk") || has("mo"));
    return traditional ? SystemLanguage::TraditionalChinese : SystemLanguage::SimplifiedChinese;
  }
  return SystemLanguage::Other;
}

}  // namespace services
