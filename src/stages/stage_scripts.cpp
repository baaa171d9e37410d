#include "stages/stage_scripts.h"

#include "stages/Chapel/stage.h"

namespace game {

void RegisterStageScripts(Registry& registry) {
  // One line for each stage.
  Chapel::Register(registry);
}

}  // namespace game
