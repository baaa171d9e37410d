#pragma once

#include "core/vocabulary.h"

namespace game {

/// An advertisement in the strip at the top or the bottom of the screen.
class Banner : public Component {
 public:
  /// Empty until a banner has been requested.
  Ref<SceneObject> bannerView;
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

 private:
  void WhenCreated() override { instance.Claim(static_cast<Placement*>(this)); }
};

/// Of a stage's title and game scenes.
class BannerTop final : public SceneBanner<BannerTop> {};
class BannerBottom final : public SceneBanner<BannerBottom> {};

/// Of the app's entry scene.
class TitleBannerTop final : public SceneBanner<TitleBannerTop> {};
class TitleBannerBottom final : public SceneBanner<TitleBannerBottom> {};

}  // namespace game
