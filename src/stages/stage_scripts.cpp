#include "stages/stage_scripts.h"

#include "stages/Chapel/stage.h"
#include "stages/Hinamatsuri/stage.h"
#include "stages/Matsuri/stage.h"
#include "stages/Park/stage.h"
#include "stages/Pool/stage.h"

namespace game {

void RegisterStageScripts(Registry& registry) {
  // One line for each stage.
  Chapel::Register(registry);
  Hinamatsuri::Register(registry);
  Matsuri::Register(registry);
  Pool::Register(registry);
  Park::Register(registry);
}

}  // namespace game
