#pragma once

namespace game {

/// The interstitials that the shell's scenes pass on their way out.
enum class AdBreak {
  /// From a stage's title or clear scene back to the app's entry.
  ToEntry,
  /// After a stage has been downloaded, before its title.
  AfterDownload,
  /// Before a saved game goes on in a single-stage build.
  OnContinue,
};

enum class BannerPlace { StageTop, StageBottom, TitleTop, TitleBottom };

/// Where the shell's scenes meet the advertising, which gives this: whether ads are removed, the
/// interstitials on the ways out, and the banners taken down as a scene is left.
class AdBreaks {
 public:
  virtual ~AdBreaks() = default;

  virtual bool AdsAreRemoved() const = 0;
  virtual void ShowInterstitial(AdBreak adBreak) const = 0;
  virtual void RemoveIfShowing(BannerPlace banner) const = 0;
};

/// As the advertising says; without it, there are no ads to pass.
bool AdsAreRemoved();
void ShowInterstitial(AdBreak adBreak);
void RemoveBannerIfShowing(BannerPlace banner);

}  // namespace game
