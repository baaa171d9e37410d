#include "services/build_settings.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

namespace services {
namespace {

using Entries = std::map<std::string, std::variant<std::string*, bool*, int*>>;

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

}  // namespace

BuildSettings ParseBuildSettings(std::string_view json) {
  // Every setting lies within two objects. Flattening a deeper document would overflow the stack.
  constexpr int kDeepestNesting = 8;
  const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kDeepestNesting) throw std::runtime_error("the settings are nested too deeply");
    return true;
  };
  const auto document = nlohmann::json::parse(json, limitDepth, false);
  if (!document.is_object()) throw std::runtime_error("the settings are not a JSON object");

  BuildSettings build;
  const Entries entries = EntriesOf(build);
  const auto flat = document.flatten();
  for (const auto& given : flat.items()) {
    if (given.value().is_null()) continue;
    const auto entry = entries.find(given.key());
    if (entry == entries.end()) {
      throw std::runtime_error(fmt::format("unknown setting {}", given.key()));
    }
    try {
      std::visit([&](auto* field) { given.value().get_to(*field); }, entry->second);
    } catch (const nlohmann::json::type_error&) {
      throw std::runtime_error(
          fmt::format("the setting {} cannot be a {}", given.key(), given.value().type_name()));
    }
  }
  return build;
}

}  // namespace services
