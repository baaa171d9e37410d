// What a flag that is set does to the copies of views on the hint screen and in the camera.

#include "core/save_manager.h"
#include "hints/hint_image.h"
#include "puzzles/supplements_manager.h"

namespace game {

void SaveManager::ResetHintFor(float enableFlagID) const {
  // The position may be left over from another stage's longer table.
  const int listed = *HintImage::hintFlag;
  if (!hintDialog || listed < 0 || listed >= newFlags.newFlags.Count()) return;
  if (newFlags.newFlags[listed].flagID == enableFlagID) hintDialog->Need<HintImage>()->ResetTiles();
}

void SaveManager::RefreshSnapshot() const {
  if (!screenShot) return;
  for (const auto& supplement : screenShot->AllInTree<SupplementsManager>()) {
    supplement->Appear();
    supplement->Disappear();
  }
}

}  // namespace game
