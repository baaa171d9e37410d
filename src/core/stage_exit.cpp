// The ways out of a stage, which are where the core meets the shell and the advertising.

#include "core/stage_exit.h"

#include "core/fade_manager.h"
#include "core/game_manager.h"
#include "core/providers.h"
#include "core/scene_names.h"

namespace game {

void LeaveForClearScene(Banners banners) {
  if (banners == Banners::Destroy) DestroyBanners();
  FadeManager::FadeOut(1.5f, ClearSceneOf(GameManager::instance->stageName));
}

void LeaveForEntryScene() {
  ForEachProvider<StageExits>([](const StageExits& exits) { exits.LeaveForEntryScene(); });
}

bool EntrySceneIsTitle() {
  return Providers<StageExits>::First(
      [](const StageExits& exits) { return exits.EntrySceneIsTitle(); });
}

void DestroyBanners() {
  ForEachProvider<StageExits>([](const StageExits& exits) { exits.DestroyBanners(); });
}

}  // namespace game
