// What the actions do for the core, which knows them only by the jobs it names.

#include "actions/for_the_parts_below.h"

#include <algorithm>

#include "actions/animation.h"
#include "actions/cloud_animation.h"
#include "actions/lift.h"
#include "actions/particle_animation.h"
#include "actions/touch_animation.h"
#include "core/providers.h"
#include "core/scene_preparation.h"
#include "core/taps_being_shown.h"
#include "core/view_copy.h"
#include "core/view_life.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

using Objects = List<Ref<SceneObject>>;

class PreparingActions final : public ScenePreparation {
  void ReadyMotion(const Objects& elements) const override {
    // Each pass covers all the elements before the next begins, so every lift is ready before the
    // first animation is.
    ForEach<Lift>(elements, &Lift::ReadyLift);
    ForEach<Animation>(elements, &Animation::Ready);
  }

  void HideUntilCalled(const Objects& elements) const override {
    // Cloud fades the bubble in later; until then it has to be transparent.
    ForEach<CloudAnimation>(elements, [](CloudAnimation& cloud) { cloud.cloudImage->alpha = 0; });
  }

  void ReadyParticles(const Objects& elements) const override {
    ForEach<Animation>(elements, &Animation::ReadyParticle);
    ForEach<TouchAnimation>(elements, &TouchAnimation::ReadyParticle);
  }
};

class ActionsInViews final : public ViewLife {
  void PlayLoops(const SceneObject& object) const override {
    for (const auto& loop : object.All<Animation>()) loop->Play();
  }

  void PlayFirstLoop(const SceneObject& object) const override {
    // Starts one loop at most, where PlayLoops starts all those on the object. An object without a
    // loop is left alone.
    if (const auto loop = object.Get<Animation>()) loop->Play();
  }

  void PutBack(const SceneObject& object) const override {
    if (const auto lift = object.Get<Lift>()) lift->Restore();
  }

  void SlideAlong(const SceneObject& copy) const override {
    for (const auto& loop : copy.All<Animation>()) {
      if (!loop->particles.empty()) loop->particleManage = false;
      // The root canvas is looked up only when there is an effect to place, so a copy without
      // particles does not need one.
      for (const auto& effect : loop->particles) effect->order = copy.Root().Need<Canvas>()->order;
    }
  }
};

class ActionsInCopies final : public ViewCopying {
  void Silence(SceneObject& copy) const override {
    // Searches the whole tree, since effects may sit on objects anywhere below the copy's top.
    for (const auto& effect : copy.AllInTree<ParticleAnimation>()) {
      ReplaceWithMuted(effect->ses, effect->Object());
    }
  }

  void KeepToItself(SceneObject& copy) const override {
    for (const auto& effect : copy.AllInTree<ParticleAnimation>()) {
      StandInForOutsiders(effect->particles, copy);
    }
  }

  void AddLoops(const SceneObject& source, List<Sequence>& loops) const override {
    // Collects each sequence as it stands now. AmbientLoop makes a new one on every Build, so a
    // list gathered earlier does not follow a loop that is built again.
    for (const auto& loop : source.AllInTree<Animation>()) loops.push_back(loop->seq);
  }
};

// Both must hold: a lift that runs without fading is not showing a tap. The two answers below
// share this test, so they agree on which lifts count.
bool IsShowingATap(const Lift& lift) { return lift.IsRunning() && lift.IsFading(); }

class LiftsShown final : public TapsBeingShown {
  std::string TapBeingShown() const override {
    return FirstInScene<Lift>([](const Lift& lift) { return IsShowingATap(lift); });
  }

  bool IgnoresTapOn(const SceneObject& hit) const override {
    // Only a lift on the hit object itself counts, not one on its parent or children.
    const auto lift = hit.Get<Lift>();
    return lift && IsShowingATap(*lift);
  }
};

}  // namespace

void GiveActionJobsToThePartsBelow() {
  // The classes above have no name outside this file, so the core can reach them only as
  // providers, once this has run.
  Providers<ScenePreparation>::Give<PreparingActions>();
  Providers<ViewLife>::Give<ActionsInViews>();
  Providers<ViewCopying>::Give<ActionsInCopies>();
  Providers<TapsBeingShown>::Give<LiftsShown>();
}

}  // namespace game
