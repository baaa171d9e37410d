#include "ads/interstitials.h"

#include "ads/banners.h"
#include "core/fade_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "shell/load_asset_bundle_scene.h"
#include "shell/title_scene_manager.h"

namespace game {

void InterstitialPlacement::ShowIntersititial() { GoOn(); }

void Interstitial::GoOn() {
  BannerTop::Remove();
  BannerBottom::Remove();
  if (AreEffectsOn() && buttonSE) buttonSE->Play();
  FadeManager::FadeOut(1, kEntrySceneIndex);
}

void ContinueInterstitial::GoOn() {
  if (AreEffectsOn()) TitleSceneManager::instance->start_1->Play();
  TitleSceneManager::instance->OnContinueButton();
}

void SelectInterstitial::GoOn() {
  TitleBannerBottom::Remove();
  LoadAssetBundleScene::instance->LeaveForTitleScene();
}

}  // namespace game
