// What the puzzles do for the core and the actions, which know them only by the jobs they name.

#include "puzzles/for_the_parts_below.h"

#include <algorithm>

#include "actions/puzzle_solution.h"
#include "core/picture_rules.h"
#include "core/providers.h"
#include "core/puzzle_needs.h"
#include "core/save_manager.h"
#include "core/scene_preparation.h"
#include "core/taps_being_shown.h"
#include "core/view_copy.h"
#include "core/view_life.h"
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

class PreparingPuzzles final : public ScenePreparation {
  void ReadyInput(SceneObject& object) const override {
    for (const auto& input : object.All<Answer>()) {
      input->Ready();
      // Among the puzzles, only those of type Order have their input animation readied here.
      if (dynamic_cast<Order*>(input.Get())) input->ReadyInputAnim();
    }
  }

  void KeepAnswer(SceneObject& object) const override {
    for (const auto& input : object.All<Answer>()) input->KeepAnswer();
  }

  // Ready comes first because Reflect may use what it finds, such as the places of
  // SortSupplements; reflecting at once spares the mirror a wait for its first frame.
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
};

class PuzzlesInViews final : public ViewLife {
  void ReplayGuides(const SceneObject& object) const override {
    if (const auto order = object.Get<Order>()) order->RestartGuideAnim();
    // PlayCloudAnim itself checks whether the clouds are due, solved or busy with a pick.
    if (const auto clouds = object.Get<CloudInput>()) clouds->PlayCloudAnim();
  }
};

// A copy has to keep the state it was made in, so the parts that would go on following the game
// are switched off or removed.
class PuzzlesInCopies final : public ViewCopying {
  void FreezeProgress(SceneObject& copy) const override {
    const auto remove = [](Component& component) {
      component.SetEnabled(false);
      component.Destroy();
    };
    for (const auto& visibility : copy.AllInTree<SupplementsManager>()) {
      // Settles the visibility one last time, as this rule will not update it once it is gone.
      visibility->CheckInvisible();
      remove(*visibility);
    }
    // Mirrors reflect every frame; without them the pictures stay as they were copied.
    for (const auto& mirror : copy.AllInTree<Mirror>()) remove(*mirror);
    for (const auto& keypad : copy.AllInTree<Order>()) keypad->SetEnabled(false);
    for (const auto& board : copy.AllInTree<Pattern>()) {
      if (board->hand) board->hand->Need<Image>()->color = kClearWhite;
    }
  }
};

/// A press still showing itself, on a puzzle that takes the next only afterwards.
bool IsShowingAPress(const Answer& puzzle) {
  // A puzzle that is not running never counts, whatever its sequences say.
  return puzzle.IsRunning() && puzzle.IsShowingAPress();
}

class PressesShown final : public TapsBeingShown {
  std::string PressBeingShown() const override {
    return FirstInScene<Answer>([](const Answer& puzzle) {
      return IsShowingAPress(puzzle) ||
             (puzzle.IsRunning() && puzzle.IsAboutToCheckAnEarlyAnswer());
    });
  }

  // A tap is ignored only if it lands on a button of the busy puzzle, or on something inside one.
  // While the clouds of a CloudInput are opening, for instance, taps on a cloud are ignored and
  // taps elsewhere in the puzzle are not.
  bool IgnoresTapOn(const SceneObject& hit) const override {
    const auto puzzle = hit.Nearest<Answer>();
    if (!puzzle || !IsShowingAPress(*puzzle)) return false;
    const auto buttons = puzzle->Buttons();
    return std::ranges::any_of(buttons, [&](const auto& button) { return IsWithin(hit, *button); });
  }
};

class SupplementRules final : public PictureRules {
  // With needFlagIDs {3} and removeFlagIDs {7}, the picture shows while 3 is set and 7 is not.
  // Content without a SupplementsManager gives false.
  bool FlagsShow(const SceneObject& content) const override {
    const auto rule = content.Get<SupplementsManager>();
    const SaveManager& flags = *SaveManager::instance;
    return rule && flags.CheckNeedFlagIDs(rule->needFlagIDs) &&
           !flags.CheckNeedFlagIDs(rule->removeFlagIDs);
  }

  void Hold(const SceneObject& picture, bool on) const override {
    if (const auto manager = picture.Get<SupplementsManager>()) manager->SetEnabled(on);
  }

  void HideUntilDue(const SceneObject& picture) const override {
    if (const auto manager = picture.Get<SupplementsManager>()) manager->CheckInvisible();
  }

  void Follow(const SceneObject& tree) const override {
    for (const auto& supplement : tree.AllInTree<SupplementsManager>()) {
      // Disappear runs second, so a removal has the last word where both would act.
      supplement->Appear();
      supplement->Disappear();
    }
  }
};

class AnswerNeeds final : public PuzzleNeeds {
  // No value means that the view has no puzzle, while an empty list means a puzzle without
  // conditions.
  std::optional<List<float>> NeedFlagsOn(const SceneObject& view) const override {
    const auto puzzle = view.Get<Answer>();
    if (!puzzle) return std::nullopt;
    return puzzle->needFlagIDs;
  }
};

class Solutions final : public PuzzleSolutions {
  std::optional<PuzzleSolution> SolutionOn(const SceneObject& object) const override {
    const auto puzzle = object.Get<Answer>();
    if (!puzzle) return std::nullopt;
    // Copies the fields out, so the actions need not know the Answer type.
    return PuzzleSolution{.answer = puzzle->answer,
                          .getItem = puzzle->getItem,
                          .openTouch = puzzle->openTouch,
                          .WarpID = puzzle->WarpID,
                          .goBack = puzzle->goBack};
  }
};

}  // namespace

// The classes above are local to this file, so the core and the actions get them only through
// these calls; a new job has to be given here as well.
void GivePuzzleJobsToThePartsBelow() {
  Providers<ScenePreparation>::Give<PreparingPuzzles>();
  Providers<ViewLife>::Give<PuzzlesInViews>();
  Providers<ViewCopying>::Give<PuzzlesInCopies>();
  Providers<TapsBeingShown>::Give<PressesShown>();
  Providers<PictureRules>::Give<SupplementRules>();
  Providers<PuzzleNeeds>::Give<AnswerNeeds>();
  Providers<PuzzleSolutions>::Give<Solutions>();
}

}  // namespace game
