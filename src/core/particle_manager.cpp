/*
 * Starts a view's particles when the view is enabled and its door is open, then checks in each
 * frame whether they must stop.
 */
#include "core/particle_manager.h"

#include "core/door.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"

namespace game {

void ParticleManager::Describe(Fields& fields) {
  fields("particleManage", particleManage)("particles", particles);
  fields("needFlagID", needFlagID)("removeFlagID", removeFlagID);
  fields("door", door)("spriteMask", spriteMask);
}

void ParticleManager::Play() {
  if (!door || !door->open) return;
  for (const auto& effect : particles) effect->Play();
}

void ParticleManager::EachFrame() {
  if (particleManage) StopParticle();
}

void ParticleManager::StopParticle() {
  // A copy of the view counts as watched even while the room shows another view. The remove flag
  // stops the particles in both cases.
  const bool isWatched = IsCopy(Object()) || Room::IsCurrentView(Object());
  if (isWatched && !SaveManager::instance->CheckEnableFlag(removeFlagID)) return;
  for (const auto& effect : particles) effect->StopAndClear();
}

void ParticleManager::ReadyParticle() {
  const int viewOrder = Object().Need<Canvas>()->order;
  // With the view at order 5, the particles and the mask's back get 6 and the mask's front gets
  // 15.
  for (const auto& effect : particles) effect->order = viewOrder + 1;
  if (spriteMask) {
    spriteMask->backOrder = viewOrder + 1;
    spriteMask->frontOrder = viewOrder + 10;
  }
}

}  // namespace game
