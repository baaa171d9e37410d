// What the shell does for the parts below, which know it only by the jobs they name.

#include "shell/for_the_parts_below.h"

#include "actions/clear_scene_loops.h"
#include "core/clear_crown.h"
#include "core/game_manager.h"
#include "core/providers.h"
#include "core/save_data.h"
#include "core/toggle.h"
#include "shell/clear_scene_manager.h"
#include "shell/crown.h"
#include "shell/select_scene_manager.h"

namespace game {
namespace {

// Writes gold and leaves silver to the clear scene. It does not call Save itself, so that is up to
// the caller.
class GoldCrown final : public ClearCrown {
  void KeepEarnedBy(const SaveManager& progress) const override {
    if (ClearSceneManager::CrownEarnedBy(progress) == kGoldCrown) {
      // GameManager::instance must be set by the time gold is earned.
      SaveData::SetString(CrownKeyOf(GameManager::instance->stageName), kGoldCrown);
    }
  }
};

class SelectSceneSounds final : public EffectsSwitch {
  void Switched(bool on) const override { SelectSceneManager::PlaySE(on); }
};

// Holds the loops back while there is no clear scene manager, and until its WhenCreated has killed
// the old tweens.
class ClearSceneBegun final : public ClearSceneLoops {
  bool MayStart() const override {
    return ClearSceneManager::instance && ClearSceneManager::instance->killedTween;
  }
};

}  // namespace

// Until this has run, the shell provides none of these three jobs.
void GiveShellJobsToThePartsBelow() {
  Providers<ClearSceneLoops>::Give<ClearSceneBegun>();
  Providers<ClearCrown>::Give<GoldCrown>();
  Providers<EffectsSwitch>::Give<SelectSceneSounds>();
}

}  // namespace game
