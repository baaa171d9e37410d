// What a flag that is set does to the copies of views on the hint screen and in the camera.

#include "core/hint_reset.h"

#include "core/picture_rules.h"
#include "core/providers.h"
#include "core/save_manager.h"

namespace game {

void SaveManager::ResetHintFor(float enableFlagID) const {
  ForEachProvider<HintReset>([&](const HintReset& hints) { hints.ResetFor(*this, enableFlagID); });
}

void SaveManager::RefreshSnapshot() const {
  if (!screenShot) return;
  ForEachProvider<PictureRules>([&](const PictureRules& rules) { rules.Follow(*screenShot); });
}

}  // namespace game
