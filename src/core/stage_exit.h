#pragma once

namespace game {

enum class Banners { Destroy, Keep };

/// How every stage ends: a slow fade to its clear scene. The input lock stays as it is.
void LeaveForClearScene(Banners banners = Banners::Destroy);

/// The side menu's way out of a stage, past an interstitial unless ads are removed.
void LeaveForEntryScene();
/// As it is in a single-stage build; otherwise it is the select scene.
bool EntrySceneIsTitle();

/// Takes down the top and bottom banners, where there are any.
void DestroyBanners();

/// Where the ways out of a stage meet the shell and the advertising, which give them: the
/// interstitial on the way out, the banners, and whether the build holds a single stage.
class StageExits {
 public:
  virtual ~StageExits() = default;

  virtual void LeaveForEntryScene() const = 0;
  virtual bool EntrySceneIsTitle() const = 0;
  virtual void DestroyBanners() const = 0;
};

}  // namespace game
