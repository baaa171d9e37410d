/*
 * Checks how build settings are read from JSON and how a locale becomes a language. Mistakes in
 * the settings must throw an error that names the faulty entry by its path, while entries left out
 * keep their defaults.
 */
#include <gmock/gmock.h>

#include "services/build_settings.h"
#include "services/device.h"

namespace services {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BuildSettings, WhatIsLeftOutKeepsItsDefault) {
  const BuildSettings build = ParseBuildSettings(
      R"({"version": "2.1", "links": {"x": "https://example.com"}, "ads": {"removeAd": true}})");
  EXPECT_EQ(build.version, "2.1");
  EXPECT_EQ(build.links.x, "https://example.com");
  EXPECT_TRUE(build.ads.removeAd);
  EXPECT_EQ(build.productName, "Latchkey");
}

TEST(BuildSettings, AMistakeIsNamed) {
  // Named here because the table keeps only a pointer into it. Its 20,000 nested lists would
  // exhaust the stack of a parser that recursed without a limit.
  const std::string deep =
      R"({"links": )" + std::string(20'000, '[') + std::string(20'000, ']') + "}";
  // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would silently give 0; 3.4e81
  // fits no integer type at all.
  const struct {
    const char *json, *message;
  } cases[] = {{"{", "not a JSON object"},
               {R"({"links": {"hompage": ""}})", "unknown setting /links/hompage"},
               {R"({"version": 2})", "/version cannot be a number"},
               {R"({"apiLevel": 3.4e81})", "/apiLevel must be a whole number"},
               {R"({"apiLevel": 33.5})", "/apiLevel must be a whole number"},
               {R"({"apiLevel": 4294967296})", "/apiLevel must be a whole number"},
               {R"({"apiLevel": -4294967296})", "/apiLevel must be a whole number"},
               {deep.c_str(), "nested too deeply"}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ParseBuildSettings(c.json); },
                ThrowsMessage<std::runtime_error>(HasSubstr(c.message)));
  }
}

TEST(Device, KnowsItsLanguageFromALocaleOrACode) {
  using enum SystemLanguage;
  // The language part outweighs the region, as in en_HK, and the script does too, as in
  // zh-Hans-HK. kok is Konkani and must not pass for Korean just because it begins with ko.
  const struct {
    const char* locale;
    SystemLanguage language;
  } cases[] = {{"ja_JP.UTF-8", Japanese},
               {"jp", Japanese},
               {"en_HK", English},
               {"ko_KR", Korean},
               {"zh_CN.UTF-8", SimplifiedChinese},
               {"zh-Hans-HK", SimplifiedChinese},
               {"zh_TW", TraditionalChinese},
               {"TW", TraditionalChinese},
               {"kok_IN", Other},
               {"", Other}};
  for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

}  // namespace
}  // namespace services
