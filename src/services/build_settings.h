#pragma once

#include <string>
#include <string_view>

namespace services {

/// Where the game's link buttons lead. An address that is empty hides its button.
struct LinkAddresses {
  std::string storePage;      ///< This app's own page, for updates and reviews.
  std::string developerPage;  ///< Our other apps.
  std::string line;
  std::string x;
  std::string homePage;
  std::string compose;  ///< Writes a post; takes `text` and `url` in its query.
};

/// What each ad placement asks its network for.
struct AdSettings {
  bool testAd = false;
  bool removeAd = false;  ///< `--no-ads`
  std::string bannerTop;
  std::string bannerBottom;
  std::string hintReward;
  std::string cameraReward;
  std::string miniGameReward;
  std::string stampReward;
  std::string toTitleSceneInterstitial;
  std::string continueInterstitial;
  std::string secondNetworkGameId;
  std::string secondNetworkInterstitial;
  std::string secondNetworkReward;
};

/// What is the same for everyone who plays this build: content/app/settings.json, with the command
/// line's switches on top.
struct BuildSettings {
  std::string companyName = "Latchkey";
  std::string productName = "Latchkey";
  std::string version = "1.0.0";
  std::string soloStage;  ///< The one stage of a single-stage build; otherwise empty.
  bool debug = false;
  int apiLevel = 34;  ///< What the device reports, as a desktop has no level of its own.
  LinkAddresses links;
  AdSettings ads;

  bool IsSolo() const { return !soloStage.empty(); }
};

/// Throws std::runtime_error, with one line that names the entry, on anything it does not know.
BuildSettings ParseBuildSettings(std::string_view json);

}  // namespace services
