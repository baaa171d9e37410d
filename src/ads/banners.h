#pragma once

#include <memory>

#include "core/vocabulary.h"
#include "services/ads.h"
#include "services/build_settings.h"

namespace game {

/// An advertisement in the strip at the top or the bottom of the screen.
class Banner : public Component {
 public:
  /// Empty until a banner has been requested, and again once it has been removed.
  std::shared_ptr<services::BannerView> bannerView;

  /// Makes and loads the banner. A title banner replaces the one it has, with a warning.
  void RequestBanner();

 protected:
  struct Setup {
    services::BannerPosition position;
    std::string services::AdSettings::*unit;
    const char* removedLog;
    const char* requestedAgain = nullptr;
  };
  explicit Banner(Setup setup) : setup(setup) {}

  void WhenDestroyed() override;
  void Forget();

  Setup setup;
};

/// A banner of which each scene has one at most.
template <class Placement>
class SceneBanner : public Banner {
 public:
  static inline Instance<Placement> instance;

  static void Remove() {
    if (instance) instance->Destroy();
  }
  static void RemoveIfShowing() {
    if (instance && instance->bannerView) Remove();
  }

 protected:
  using Banner::Banner;

 private:
  void WhenCreated() override { instance.Claim(static_cast<Placement*>(this)); }
};

class BannerTop final : public SceneBanner<BannerTop> {
 public:
  BannerTop();

 private:
  void WhenStarted() override;
};

class BannerBottom final : public SceneBanner<BannerBottom> {
 public:
  BannerBottom();

 private:
  void WhenStarted() override;
};

/// Of the app's entry scene. The top one also starts the ads there, and asks for consent first
/// where the law wants it.
class TitleBannerTop final : public SceneBanner<TitleBannerTop> {
 public:
  TitleBannerTop();

  /// The banners of the scene.
  void RequestBanners();

 private:
  void WhenStarted() override;
};

class TitleBannerBottom final : public SceneBanner<TitleBannerBottom> {
 public:
  TitleBannerBottom();

 private:
  void WhenStarted() override;
};

/// Where the ads are started in the entry scene: the select scene, or a single-stage title.
bool InSelectScene();
bool InTitleSceneOfTheFullGame();

/// The entry scene's interstitial, once ads may be shown.
void RequestEntryInterstitial();

}  // namespace game
