// What a flag that is set does to the copies of views on the hint screen and in the camera.

#include "core/save_manager.h"
#include "puzzles/supplements_manager.h"

namespace game {

void SaveManager::ResetHintFor(float /*enableFlagID*/) const {}

void SaveManager::RefreshSnapshot() const {
  if (!screenShot) return;
  for (const auto& supplement : screenShot->AllInTree<SupplementsManager>()) {
    supplement->Appear();
    supplement->Disappear();
  }
}

}  // namespace game
