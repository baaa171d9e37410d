/*
 * Holds two animations around items: one drops something along a path out of a solved puzzle, the
 * other opens an item in its dialog and can bring up a second one. Each states how many elements
 * it needs and then builds its story from them by index. The second also has its own finish, which
 * changes the dialog over before it completes.
 */
#include "actions/families/actions.h"
#include "actions/families/loops.h"
#include "actions/shared/register.h"
#include "core/item.h"
#include "core/item_dialog.h"
#include "core/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// Something falls out of a solved puzzle, to be picked up.
class AnswerDrop final : public QuietAnswerAction {
 public:
  AnswerDrop() : QuietAnswerAction({}) {}

  /// It fades from where it has landed, since the puzzle is about to give it.
  bool getItemAnim = true;
  float dropDuration = 0;

  void Describe(Fields& fields) override {
    QuietAnswerAction::Describe(fields);
    fields("getItemAnim", getItemAnim)("dropDuration", dropDuration);
  }

 private:
  ElementCounts Needs() const override {
    return {.images = 1, .transforms = 1, .paths = 1, .sounds = 2};
  }

  void Storyboard(Sequence& story) override {
    // Exactly two pictures mean that the second is the thing at rest; with any other number the
    // falling one stays in that part.
    const auto falling = images[0], landed = images.Count() == 2 ? images[1] : falling;

    if (!canvasGroups.empty()) ToggleCover(story, canvasGroups[0]);
    story.Play(ses[0]).Do([falling] {
      // Done as a step, so that a clear picture stays unseen while the cover changes.
      if (falling->color.a == 0) falling->color.a = 1;
    });
    story.Then(
        FollowPath(transforms[0], paths[0].path, dropDuration, PathShape::CatmullRom).Linear());
    story.Play(ses[1]);
    // Fades of no length swap the two in an instant.
    if (landed != falling) story.Then(FadeOut(falling, 0)).With(FadeIn(landed, 0));

    if (getItemAnim) {
      story.Wait(0.5f).Then(FadeOut(landed, 0.5f)).Wait(0.5f);
    } else if (landed == falling) {
      story.Wait(0.8f);
    }
  }

  // A cover that is hidden comes and one that is shown goes; either way the fall starts a second
  // later.
  static void ToggleCover(Sequence& story, const Ref<CanvasGroup>& cover) {
    const bool comes = !cover->Object().IsShown();
    if (comes) {
      cover->alpha = 0;
      cover->Object().Show();
    }
    story.Then(FadeTo(cover, comes ? 1 : 0, 0.5f)).Wait(0.5f);
  }
};

/// An item just obtained opens or unfolds in the item dialog, and may show a second one.
class GetItem final : public GetItemAnimation {
 public:
  float openDuration = 0.5f;
  /// The sound dies away as it opens.
  bool fadeSE = false;
  Item::Name getItemName = Item::Name::None;

  void Describe(Fields& fields) override {
    GetItemAnimation::Describe(fields);
    fields("openDuration", openDuration)("fadeSE", fadeSE)("getItemName", getItemName);
  }

 private:
  ElementCounts Needs() const override { return {.canvasGroups = 1, .sounds = 1}; }

  void Storyboard(Sequence& story) override {
    const auto closed = canvasGroups[0];

    // An earlier run may have left it faded out.
    closed->alpha = 1;
    story.Wait(startDelay).Play(ses[0]);
    if (fadeSE) story.Launch(FadeVolumeTo(ses[0], 0, openDuration));
    // Without `images` the closed item fades away; otherwise the first picture comes up and the
    // closed group stays opaque.
    story.Then(images.empty() ? FadeOut(closed, openDuration) : FadeIn(images[0], openDuration));
    story.Wait(0.5f);
  }

  void Finish() override {
    if (getItemName != Item::Name::None) ShowSecondItem();
    Complete();
    Object().Hide();
  }

  void ShowSecondItem() const {
    const auto second = ItemGenerator::instance->Spawn(getItemName);
    // When nothing is spawned, the dialog is left on the first item.
    if (!second) return;
    ItemDialog::instance->itemDialog->Hide();
    ItemDialog::instance->OpenDialog(*second);
    SharedSound("getItem")->Play();
  }
};

}  // namespace

void AddItemActions(Registry& registry) {
  registry.Add<AnswerDrop>("AnswerDrop");
  registry.Add<GetItem>("GetItem");
}

}  // namespace game
