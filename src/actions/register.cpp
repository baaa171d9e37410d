/*
 * Enters the action components in the registry by name, along with the methods that can be called
 * by name. The shared groups add their own types, each through one `Add` function.
 */
#include "actions/register.h"

#include "actions/cloud_animation.h"
#include "actions/families/cut_scene.h"
#include "actions/for_the_parts_below.h"
#include "actions/lift.h"
#include "actions/particle_animation.h"
#include "actions/shared/register.h"
#include "engine/scene/registry.h"

namespace game {

void RegisterActions(Registry& registry) {
  GiveActionJobsToThePartsBelow();
  registry.Add<CloudAnimation>("CloudAnimation");
  registry.Add<Lift>("Lift").Offers("LiftAnim", &Lift::LiftAnim);
  // `playAnimName` is sent as one of these names and checked against `kClues` in
  // particle_animation.cpp, so a new clue has to be entered in both places.
  registry.Add<ParticleAnimation>("ParticleAnimation")
      .Offers("Star", &ParticleAnimation::Star)
      .Offers("Steam", &ParticleAnimation::Steam)
      .Offers("Smoke", &ParticleAnimation::Smoke)
      .Offers("WhaleParticle", &ParticleAnimation::WhaleParticle);
  registry.Offers("SkipOpeningAnim", &CutScene::SkipOpeningAnim);

  AddSmallLoops(registry);
  AddParticleLoops(registry);
  AddPoseResets(registry);
  AddVirtualButton(registry);
  AddAnswerOpen(registry);
  AddFlipbooks(registry);
  AddKeyActions(registry);
  AddToolActions(registry);
  AddPlacingActions(registry);
  AddItemActions(registry);
}

}  // namespace game
