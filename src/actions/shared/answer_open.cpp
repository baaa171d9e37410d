/*
 * Builds, as a storyboard, a preview of what a solved puzzle does, then ends the action. `Choose`
 * reads the puzzle and the object's place to pick one of the variants, each of which adds its
 * steps to the story. A move to another view is shown through a `Preview`, which lays the target
 * over the current view and is put back in `Finish`. What a variant calls directly happens while
 * the story is being built; what it wraps in `Do` waits for its turn.
 */
#include "actions/animation.h"
#include "actions/families/actions.h"
#include "actions/families/door_steps.h"
#include "actions/families/steps.h"
#include "actions/puzzle_solution.h"
#include "actions/shared/register.h"
#include "core/door.h"
#include "core/scene_names.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// A view shown over the current one for a while, ahead of the real move there.
class Preview {
 public:
  /// It starts out transparent.
  Preview(Ref<SceneObject> shown, const Canvas& over)
      : view(std::move(shown)),
        sortingOrder(view->Need<Canvas>()->order),
        siblingIndex(view->SiblingIndex()) {
    // Cleared before `Show`, or the view would appear in full ahead of its fade. The initialisers
    // have already saved the order and index that the next lines change.
    Group()->alpha = 0;
    view->Need<Canvas>()->order = over.order + 1;
    view->Show();
    view->SetSiblingIndex(view->Parent()->ChildCount() - 1);
  }

  Ref<CanvasGroup> Group() const { return CanvasGroupOf(*view); }

  /// The views that used to lie over it.
  void HideOvertaken() const {
    // The view is last by now, so those that followed it have each moved down one. From A, V, B, C
    // with V at 1 the order has become A, B, C, V, and places 1 and 2, which are B and C, get
    // hidden.
    const auto views = view->Parent()->Children();
    for (int i = siblingIndex; i < views.Count() - 1; ++i) views[i]->Hide();
  }

  void ReturnToItsPlace() const {
    view->Need<Canvas>()->order = sortingOrder;
    view->SetSiblingIndex(siblingIndex);
  }

 private:
  Ref<SceneObject> view;
  int sortingOrder;
  int siblingIndex;
};

/// Shows what the solved puzzle is about to do for real: a door opens, pictures change, the view
/// gives way to another. Which of these, it reads from the puzzle.
class AnswerOpen final : public QuietAnswerAction {
 public:
  AnswerOpen() : QuietAnswerAction({}) {}

  /// Going back to changed pictures, the related loop's particles start with the change.
  bool openParticle = false;
  float openDuration = 0.2f;
  float endDelay = 0.2f;
  /// Changed pictures end the stage, unless there is a door or another view to go to.
  bool endAnim = false;

  void Describe(Fields& fields) override {
    QuietAnswerAction::Describe(fields);
    fields("openParticle", openParticle)("openDuration", openDuration);
    fields("endDelay", endDelay)("endAnim", endAnim);
  }

 private:
  using Variant = void (AnswerOpen::*)(Sequence&);

  ElementCounts Needs() const override {
    if (IsUnder(Object(), kItemDialogRoot)) return {.images = 2, .sounds = 1};
    const auto puzzle = FindPuzzleSolution(Object());
    // Outside the item dialog only changed pictures play `ses[0]`; a door or a bare move takes
    // nothing from `ses`. A missing puzzle asks for nothing here, while `Choose` faults on it.
    return {.sounds = puzzle && !puzzle->openTouch && !images.empty() ? 1 : 0};
  }

  // A door is looked for before pictures, so a puzzle with both opens its door and leaves `images`
  // unused.
  Variant Choose() const {
    const PuzzleSolution puzzle = Puzzle();
    if (IsUnder(Object(), kItemDialogRoot)) return &AnswerOpen::OpenInItemDialog;
    if (puzzle.openTouch) {
      if (puzzle.WarpID) return &AnswerOpen::WarpAndOpenDoor;
      return puzzle.goBack ? &AnswerOpen::GoBackAndOpenDoor : &AnswerOpen::OpenDoor;
    }
    if (!images.empty()) {
      if (puzzle.goBack) return &AnswerOpen::GoBackAndChangePictures;
      return puzzle.WarpID ? &AnswerOpen::WarpAndChangePictures : &AnswerOpen::ChangePictures;
    }
    return puzzle.WarpID ? &AnswerOpen::Warp : &AnswerOpen::GoBack;
  }

  void Storyboard(Sequence& story) override { (this->*Choose())(story); }

  void Finish() override {
    // Both members are reset as they are used, so the next run starts with `Complete` and no
    // preview.
    End(std::exchange(ending, Ending::Complete));
    if (const auto shown = std::exchange(preview, std::nullopt)) shown->ReturnToItsPlace();
  }

  void OpenInItemDialog(Sequence& story) {
    const auto closed = images[0]->Object().Parent()->Need<CanvasGroup>();
    const auto opened = images[1];
    const auto emptied = images.Count() > 2 ? images[2] : nullptr;

    opened->color = kClearWhite;
    if (emptied) emptied->color = kClearWhite;
    story.Then(FadeIn(closed, 0.5f)).Wait(0.3f);
    story.Play(ses[0]).Then(FadeIn(opened, openDuration).Linear());
    if (emptied) story.Wait(0.5f).Then(FadeIn(emptied, 0.5f).Linear());
    story.Wait(endDelay);
  }

  void WarpAndOpenDoor(Sequence& story) {
    const auto door = TheDoor();

    story.Then(FadeInOver(door->Object().Parent(), 0.7f));
    // Only when the fade has covered them; hidden sooner, they would vanish in plain sight.
    story.Do([this] { preview->HideOvertaken(); }).Wait(1);
    FadeDoorOpen(story, door, openDuration).Wait(0.2f);
  }

  void GoBackAndOpenDoor(Sequence& story) {
    const auto door = TheDoor();

    // Runs beside the story, not in it: its 0.7 seconds fall within the `Wait(1)`, which leaves
    // 0.3 before the door moves.
    Animate(FadeOut(OwnView(), 0.7f).Linear());
    if (door->closeSprite) {
      SwapDoorOpen(story.Wait(1), door);
    } else {
      TakeOverParticles();
      StartParticles();
      FadeDoorOpen(story.Wait(1), door, openDuration);
    }
    story.Wait(0.2f);
  }

  void OpenDoor(Sequence& story) { FadeDoorOpen(story, TheDoor(), openDuration).Wait(0.2f); }

  void GoBackAndChangePictures(Sequence& story) {
    // Must come before `StartParticles`, which fades in what this has made clear.
    TakeOverParticles();
    if (!openParticle) StartParticles();
    Animate(FadeOut(OwnView(), 0.7f).Linear());

    story.Wait(1);
    if (openParticle) story.Do([this] { StartParticles(); });
    ChangePictures(story);
  }

  void WarpAndChangePictures(Sequence& story) {
    Warp(story);
    SwapImages(story.Wait(1).Play(ses[0]), openDuration);
  }

  void ChangePictures(Sequence& story) {
    SwapImages(story.Play(ses[0]), openDuration);
    story.Wait(endDelay);
    if (endAnim) ending = Ending::LeaveStage;
  }

  void Warp(Sequence& story) { story.Then(FadeInOver(Puzzle().WarpID, 0.2f)); }
  void GoBack(Sequence& story) { story.Then(FadeOut(OwnView(), 0.2f).Linear()); }

  PuzzleSolution Puzzle() const { return PuzzleSolutionOf(Object()); }
  // For the door variants only: `Choose` has checked `openTouch` for them, and it is followed here
  // without another check.
  Ref<Door> TheDoor() const { return Door::Of(*Puzzle().openTouch); }
  Ref<CanvasGroup> OwnView() const { return CanvasGroupOf(Object().Nearest<Canvas>()->Object()); }

  Tween FadeInOver(const Ref<SceneObject>& view, float seconds) {
    // Shows the view, still transparent, as soon as the story is built. It is kept in the member
    // because later steps and `Finish` need it.
    preview.emplace(view, *Object().Nearest<Canvas>());
    return FadeIn(preview->Group(), seconds).Linear();
  }

  void TakeOverParticles() const {
    if (relatedAnims.empty()) return;
    relatedAnims[0]->particleManage = false;
    for (const auto& particle : relatedAnims[0]->particles) particle->color.a = 0;
  }

  void StartParticles() {
    if (relatedAnims.empty()) return;
    for (const auto& particle : relatedAnims[0]->particles) {
      particle->Play();
      Animate(FadeIn(particle, openDuration));
    }
  }

  std::optional<Preview> preview;
  Ending ending = Ending::Complete;
};

}  // namespace

void AddAnswerOpen(Registry& registry) { registry.Add<AnswerOpen>("AnswerOpen"); }

}  // namespace game
