/*
 * Fills one registry with everything a scene can name by calling each module's register function
 * in turn: the engine's UI, audio and particles first, then the game's own groups, with the stage
 * scripts last.
 */
#include "stages/register.h"

#include "actions/register.h"
#include "ads/register.h"
#include "core/register.h"
#include "engine/audio/register.h"
#include "engine/particles/register.h"
#include "engine/ui/register.h"
#include "hints/register.h"
#include "puzzles/register.h"
#include "shell/register.h"
#include "stages/stage_scripts.h"

namespace game {

void RegisterGameClasses(engine::Registry& registry) {
  engine::RegisterUi(registry);
  engine::RegisterAudio(registry);
  engine::RegisterParticles(registry);

  RegisterCore(registry);
  RegisterActions(registry);
  RegisterPuzzles(registry);
  RegisterShell(registry);
  RegisterHints(registry);
  RegisterAds(registry);
  RegisterStageScripts(registry);
}

}  // namespace game
