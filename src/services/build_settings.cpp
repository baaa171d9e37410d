/*
 * Turns JSON text into a BuildSettings by flattening it to pairs of path and value and looking
 * each path up in a table of pointers into the result. The type of the pointer picks the ReadInto
 * that checks and stores the value. Whatever the document leaves out keeps its default, and the
 * first entry that does not fit ends the parse with an exception.
 */
#include "services/build_settings.h"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

namespace services {
namespace {

using Entries = std::map<std::string, std::variant<std::string*, bool*, int*>>;

// The pointers lead into `build`, so the table must not outlive it. Keys are written as flatten()
// writes them: {"links": {"x": "a"}} becomes /links/x. A field without a row here, such as
// `debug`, cannot be set from the document.
Entries EntriesOf(BuildSettings& build) {
  auto& links = build.links;
  auto& ads = build.ads;
  return {
      {"/companyName", &build.companyName},
      {"/productName", &build.productName},
      {"/version", &build.version},
      {"/soloStage", &build.soloStage},
      {"/apiLevel", &build.apiLevel},
      {"/links/storePage", &links.storePage},
      {"/links/developerPage", &links.developerPage},
      {"/links/line", &links.line},
      {"/links/x", &links.x},
      {"/links/homePage", &links.homePage},
      {"/links/compose", &links.compose},
      {"/ads/testAd", &ads.testAd},
      {"/ads/removeAd", &ads.removeAd},
      {"/ads/bannerTop", &ads.bannerTop},
      {"/ads/bannerBottom", &ads.bannerBottom},
      {"/ads/hintReward", &ads.hintReward},
      {"/ads/cameraReward", &ads.cameraReward},
      {"/ads/miniGameReward", &ads.miniGameReward},
      {"/ads/stampReward", &ads.stampReward},
      {"/ads/toTitleSceneInterstitial", &ads.toTitleSceneInterstitial},
      {"/ads/continueInterstitial", &ads.continueInterstitial},
      {"/ads/secondNetworkGameId", &ads.secondNetworkGameId},
      {"/ads/secondNetworkInterstitial", &ads.secondNetworkInterstitial},
      {"/ads/secondNetworkReward", &ads.secondNetworkReward},
  };
}

/// A whole number that an int holds; a fraction or one too large for it is refused, not cut down.
void ReadInto(const nlohmann::json& value, const std::string& key, int& field) {
  // The parser stores whole numbers without a minus sign as unsigned, so each kind is compared in
  // its own type: 34 fits, 3000000000 is too large, and 34.0 is a float that neither branch takes.
  const bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                        : value.is_number_integer() &&
                              value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits && value.is_number()) {
    throw std::runtime_error(
        fmt::format("the setting {} must be a whole number an int holds", key));
  }
  value.get_to(field);
}

template <class Field>
void ReadInto(const nlohmann::json& value, const std::string&, Field& field) {
  value.get_to(field);
}

}  // namespace

BuildSettings ParseBuildSettings(std::string_view json) {
  // Every setting lies within two objects. Flattening a deeper document would overflow the stack.
  constexpr int kDeepestNesting = 8;
  const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kDeepestNesting) throw std::runtime_error("the settings are nested too deeply");
    return true;
  };
  // With exceptions off, broken JSON gives a discarded value, which the object check below refuses
  // too.
  const auto document = nlohmann::json::parse(json, limitDepth, false);
  if (!document.is_object()) throw std::runtime_error("the settings are not a JSON object");

  BuildSettings build;
  const Entries entries = EntriesOf(build);
  const auto flat = document.flatten();
  for (const auto& given : flat.items()) {
    // flatten() also turns an empty object into null, so {"links": {}} is skipped here and not
    // reported as unknown.
    if (given.value().is_null()) continue;
    const auto entry = entries.find(given.key());
    if (entry == entries.end()) {
      throw std::runtime_error(fmt::format("unknown setting {}", given.key()));
    }
    try {
      // For an int the plain ReadInto wins over the template, which would cut 34.5 down to 34.
      std::visit([&](auto* field) { ReadInto(given.value(), given.key(), *field); }, entry->second);
    } catch (const nlohmann::json::type_error&) {
      throw std::runtime_error(
          fmt::format("the setting {} cannot be a {}", given.key(), given.value().type_name()));
    }
  }
  return build;
}

}  // namespace services
