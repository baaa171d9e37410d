/*
 * Animates a key that goes in, turns and opens something, in one of three stories: for an item in
 * the item dialog, for a door, or for pictures in place. All begin with `ses[0]` and play `ses[1]`
 * as the key turns. The last two fade out the view around the lock and list it in `canvasGroups`,
 * so that it is made opaque again afterwards.
 */
#include "actions/families/actions.h"
#include "actions/families/door_steps.h"
#include "actions/families/steps.h"
#include "actions/shared/register.h"
#include "core/door.h"
#include "core/particle_manager.h"
#include "core/scene_names.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// A key goes in and turns, and the close-up of the lock gives way to what it has opened.
class UseKey final : public UseAction {
 public:
  UseKey() : UseAction({.wait = 0.4f}) {}

  /// The one that the region opens, if any.
  Ref<Door> door;

  void Describe(Fields& fields) override {
    UseAction::Describe(fields);
    fields("door", door);
  }

 private:
  ElementCounts Needs() const override {
    if (IsUnder(Object(), kItemDialogRoot)) return {.canvasGroups = 4, .sounds = 3};
    // A door does without `ses[2]`, which the other two stories play as the thing opens.
    return {.images = 2, .sounds = door ? 2 : 3};
  }

  void Storyboard(Sequence& story) override {
    story.Play(ses[0]);
    if (itemDialogAnim) return UnlockItem(story);
    if (door) return UnlockDoor(story);
    UnlockInPlace(story);
  }

  void UnlockItem(Sequence& story) {
    // The groups are taken in the order in which they appear, and their fades and waits come to
    // 5.4 seconds.
    const auto inserted = canvasGroups[0], turned = canvasGroups[1];
    const auto unlocked = canvasGroups[2], opened = canvasGroups[3];

    ShowCanvasGroups();
    story.Then(FadeIn(inserted, 1)).Wait(0.3f);
    story.Play(ses[1]).Then(FadeIn(turned, 1));
    story.Then(FadeIn(unlocked, 0.7f).Linear()).Wait(1.2f);
    story.Play(ses[2]).Then(FadeIn(opened, 1)).Wait(0.2f);
  }

  void UnlockDoor(Sequence& story) {
    const auto inserted = images[0], turned = images[1];

    story.Then(FadeIn(inserted, 1)).Wait(0.3f);
    story.Play(ses[1]).Then(FadeIn(turned, 1));
    story.Then(FadeOutOwnView(0.7f)).Wait(1.2f);
    if (door->closeSprite) {
      SwapDoorOpen(story, door).Wait(1);
    } else {
      // Listed like the lock's own view, so that the door's canvas is made opaque again too.
      canvasGroups.push_back(door->doorCanvas);
      FadeDoorOpen(story, door, door->duration).Do([this] { StartDoorParticles(); }).Wait(0.5f);
    }
  }

  void UnlockInPlace(Sequence& story) {
    const auto inserted = images[0], turned = images[1];

    story.Then(FadeIn(inserted, 0.6f)).Wait(0.5f);
    // The inserted key goes only once the turned one is opaque, so the lock is not bare in
    // between.
    story.Play(ses[1]).Then(FadeIn(turned, 0.6f)).Then(FadeOut(inserted, 0));
    story.Then(FadeOutOwnView(0.8f)).Wait(0.5f);
    SwapImages(story.Play(ses[2]), 0.2f);
    story.Wait(0.4f);
  }

  /// The region makes it opaque again, with the rest of `canvasGroups`.
  Tween FadeOutOwnView(float seconds) {
    canvasGroups.push_back(CanvasGroupOf(*Object().Parent()));
    return FadeOut(canvasGroups.back(), seconds).Linear();
  }

  void StartDoorParticles() const {
    // A door without particles leaves `particleManage` as it was.
    if (door->doorParticle.particles.empty()) return;
    door->Object().Parent()->Need<ParticleManager>()->particleManage = false;
    door->AppearParticle();
  }
};

}  // namespace

void AddKeyActions(Registry& registry) { registry.Add<UseKey>("UseKey"); }

}  // namespace game
