// What the actions and puzzles do for the core, which knows them only by the jobs it names.

#include "actions/for_the_parts_below.h"

#include <algorithm>

#include "actions/animation.h"
#include "actions/cloud_animation.h"
#include "actions/lift.h"
#include "actions/particle_animation.h"
#include "actions/touch_animation.h"
#include "core/picture_rules.h"
#include "core/providers.h"
#include "core/puzzle_needs.h"
#include "core/save_manager.h"
#include "core/scene_preparation.h"
#include "core/taps_being_shown.h"
#include "core/view_copy.h"
#include "core/view_life.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "puzzles/answer.h"
#include "puzzles/cloud_input.h"
#include "puzzles/mirrors.h"
#include "puzzles/order.h"
#include "puzzles/pattern.h"
#include "puzzles/supplements_manager.h"

namespace game {
namespace {

using Objects = List<Ref<SceneObject>>;

class PreparingPlay final : public ScenePreparation {
  void ReadyInput(SceneObject& object) const override {
    for (const auto& input : object.All<Answer>()) {
      input->Ready();
      if (dynamic_cast<Order*>(input.Get())) input->ReadyInputAnim();
    }
  }

  void ReadyMotion(const Objects& elements) const override {
    ForEach<Lift>(elements, &Lift::ReadyLift);
    ForEach<Animation>(elements, &Animation::Ready);
  }

  void KeepAnswer(SceneObject& object) const override {
    for (const auto& input : object.All<Answer>()) input->KeepAnswer();
  }

  void KeepMirroredAnswer(SceneObject& object) const override {
    for (const auto& mirror : object.All<Mirror>()) {
      mirror->Ready();
      mirror->Reflect();
    }
  }

  void ReadySupplements(const Objects& elements) const override {
    ForEach<SupplementsManager>(elements, &SupplementsManager::Ready);
  }

  void UpdateSupplements(const Objects& elements) const override {
    ForEach<SupplementsManager>(elements, [](SupplementsManager& supplement) {
      TracePreparationOf(supplement.Object());
      supplement.Refresh();
    });
  }

  void HideUntilCalled(const Objects& elements) const override {
    ForEach<CloudAnimation>(elements, [](CloudAnimation& cloud) { cloud.cloudImage->alpha = 0; });
  }

  void ReadyParticles(const Objects& elements) const override {
    ForEach<Animation>(elements, &Animation::ReadyParticle);
    ForEach<TouchAnimation>(elements, &TouchAnimation::ReadyParticle);
  }
};

class PlayInViews final : public ViewLife {
  void PlayLoops(const SceneObject& object) const override {
    for (const auto& loop : object.All<Animation>()) loop->Play();
  }

  void PlayFirstLoop(const SceneObject& object) const override {
    if (const auto loop = object.Get<Animation>()) loop->Play();
  }

  void ReplayGuides(const SceneObject& object) const override {
    if (const auto order = object.Get<Order>()) order->RestartGuideAnim();
    if (const auto clouds = object.Get<CloudInput>()) clouds->PlayCloudAnim();
  }

  void PutBack(const SceneObject& object) const override {
    if (const auto lift = object.Get<Lift>()) lift->Restore();
  }

  void SlideAlong(const SceneObject& copy) const override {
    for (const auto& loop : copy.All<Animation>()) {
      if (!loop->particles.empty()) loop->particleManage = false;
      for (const auto& effect : loop->particles) effect->order = copy.Root().Need<Canvas>()->order;
    }
  }
};

class PlayInCopies final : public ViewCopying {
  void Silence(SceneObject& copy) const override {
    for (const auto& effect : copy.AllInTree<ParticleAnimation>()) {
      ReplaceWithMuted(effect->ses, effect->Object());
    }
  }

  void KeepToItself(SceneObject& copy) const override {
    for (const auto& effect : copy.AllInTree<ParticleAnimation>()) {
      StandInForOutsiders(effect->particles, copy);
    }
  }

  void FreezeProgress(SceneObject& copy) const override {
    const auto remove = [](Component& component) {
      component.SetEnabled(false);
      component.Destroy();
    };
    for (const auto& visibility : copy.AllInTree<SupplementsManager>()) {
      visibility->CheckInvisible();
      remove(*visibility);
    }
    for (const auto& mirror : copy.AllInTree<Mirror>()) remove(*mirror);
    for (const auto& keypad : copy.AllInTree<Order>()) keypad->SetEnabled(false);
    for (const auto& board : copy.AllInTree<Pattern>()) {
      if (board->hand) board->hand->Need<Image>()->color = kClearWhite;
    }
  }

  void AddLoops(const SceneObject& source, List<Sequence>& loops) const override {
    for (const auto& loop : source.AllInTree<Animation>()) loops.push_back(loop->seq);
  }
};

/// A press still showing itself, on a puzzle that takes the next only afterwards.
bool IsShowingAPress(const Answer& puzzle) {
  return puzzle.IsRunning() && puzzle.IsShowingAPress();
}

bool IsShowingATap(const Lift& lift) { return lift.IsRunning() && lift.IsFading(); }

class PressesShown final : public TapsBeingShown {
  std::string PressBeingShown() const override {
    return FirstInScene<Answer>([](const Answer& puzzle) {
      return IsShowingAPress(puzzle) ||
             (puzzle.IsRunning() && puzzle.IsAboutToCheckAnEarlyAnswer());
    });
  }

  std::string TapBeingShown() const override {
    return FirstInScene<Lift>([](const Lift& lift) { return IsShowingATap(lift); });
  }

  bool IgnoresTapOn(const SceneObject& hit) const override {
    if (const auto lift = hit.Get<Lift>(); lift && IsShowingATap(*lift)) return true;
    const auto puzzle = hit.Nearest<Answer>();
    if (!puzzle || !IsShowingAPress(*puzzle)) return false;
    const auto buttons = puzzle->Buttons();
    return std::ranges::any_of(buttons, [&](const auto& button) { return IsWithin(hit, *button); });
  }
};

class SupplementRules final : public PictureRules {
  bool FlagsShow(const SceneObject& content) const override {
    const auto rule = content.Get<SupplementsManager>();
    const SaveManager& flags = *SaveManager::instance;
    return rule && flags.CheckNeedFlagIDs(rule->needFlagIDs) &&
           !flags.CheckNeedFlagIDs(rule->removeFlagIDs);
  }

  void Hold(const SceneObject& picture, bool on) const override {
    if (const auto manager = picture.Get<SupplementsManager>()) manager->SetEnabled(on);
  }

  void Follow(const SceneObject& tree) const override {
    for (const auto& supplement : tree.AllInTree<SupplementsManager>()) {
      supplement->Appear();
      supplement->Disappear();
    }
  }
};

class AnswerNeeds final : public PuzzleNeeds {
  std::optional<List<float>> NeedFlagsOn(const SceneObject& view) const override {
    const auto puzzle = view.Get<Answer>();
    if (!puzzle) return std::nullopt;
    return puzzle->needFlagIDs;
  }
};

}  // namespace

void GivePlayJobsToThePartsBelow() {
  Providers<ScenePreparation>::Give<PreparingPlay>();
  Providers<ViewLife>::Give<PlayInViews>();
  Providers<ViewCopying>::Give<PlayInCopies>();
  Providers<TapsBeingShown>::Give<PressesShown>();
  Providers<PictureRules>::Give<SupplementRules>();
  Providers<PuzzleNeeds>::Give<AnswerNeeds>();
}

}  // namespace game
