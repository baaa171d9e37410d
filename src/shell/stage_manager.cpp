/*
 * Reveals a stage's entry when some save key contains its name; it hides nothing.
 */
#include "shell/stage_manager.h"

#include "core/save_data.h"

namespace game {

void StageManager::Appear() {
  if (concert && SaveData::ContainsKeyWithSubstring("Concert")) concert->Show();
  if (yogaStudio && SaveData::ContainsKeyWithSubstring("YogaStudio")) yogaStudio->Show();
}

}  // namespace game
