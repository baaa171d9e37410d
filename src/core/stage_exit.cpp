// The ways out of a stage, which are where the core meets the shell and the advertising.

#include "core/stage_exit.h"

#include "ads/ad_unit_ids.h"
#include "ads/banners.h"
#include "ads/interstitials.h"
#include "core/fade_manager.h"
#include "core/game_manager.h"
#include "core/scene_names.h"
#include "shell/title_scene_manager.h"

namespace game {

void LeaveForClearScene(Banners banners) {
  if (banners == Banners::Destroy) DestroyBanners();
  FadeManager::FadeOut(1.5f, ClearSceneOf(GameManager::instance->stageName));
}

void LeaveForEntryScene() {
  if (AdUnitIds::AdsAreRemoved()) {
    DestroyBanners();
    FadeManager::FadeOut(1, kEntrySceneIndex);
  } else {
    Interstitial::instance->ShowIntersititial();
  }
}

bool EntrySceneIsTitle() { return TitleSceneManager::IsSolo(); }

void DestroyBanners() {
  BannerTop::Remove();
  BannerBottom::Remove();
}

}  // namespace game
