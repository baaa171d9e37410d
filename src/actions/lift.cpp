/*
 * Counts taps through a stack of layers, fading in one per tap and fading them all out together on
 * the tap after the last. `count` is both the number of layers shown and the index of the next,
 * and `fade` holds off a new tap until the last change has run. Under the item dialog the layers
 * are made clear at the start and reset on disabling.
 */
#include "actions/lift.h"

#include "core/game_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "core/tap_log.h"
#include "core/touch_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

Ref<CanvasGroup> GroupOf(const Lift::LiftArray& layer) {
  return layer.image->Object().Need<CanvasGroup>();
}

void SwitchTouches(const Lift::LiftArray& layer, bool on) {
  for (const auto& touch : layer.enableTouches) touch->takesHits = on;
}

}  // namespace

void Lift::LiftArray::Describe(Fields& fields) {
  fields("image", image)("enableTouches", enableTouches);
}

void Lift::Describe(Fields& fields) {
  fields("liftArray", liftArray)("duration", duration)("se", se);
}

void Lift::WhenStarted() {
  if (IsUnder(Object(), kItemDialogRoot)) ReadyLift();
}

void Lift::WhenDisabled() {
  if (IsUnder(Object(), kItemDialogRoot)) Restore();
}

void Lift::ReadyLift() {
  ReadySE();
  for (const LiftArray& layer : liftArray) GroupOf(layer)->alpha = 0;
}

void Lift::ReadySE() {
  // One source is enough however often this is called. Under a copied parent there is none, and
  // `LiftAnim` then runs silent.
  if (!liftSound && !IsCopy(*Object().Parent())) liftSound = AddEffectSource(se);
}

void Lift::Restore() {
  // Left to run, a fade would bring its layer back after the player has gone.
  fade.Kill();
  count = 0;
  for (const LiftArray& layer : liftArray) {
    GroupOf(layer)->alpha = 0;
    SwitchTouches(layer, false);
  }
}

void Lift::LiftAnim() {
  // Logged ahead of the check, so a tap that the running fade turns away is logged too.
  LogTheTap();
  if (fade.IsPlaying()) return;

  fade = NewSequence();
  // With two layers, the first two taps find 0 and 1 and show a layer each; the third finds 2 and
  // drops both.
  if (count < liftArray.Count()) {
    ShowNextLayer();
  } else {
    DropLayers();
  }
  if (liftSound) liftSound->Play();
}

void Lift::LogTheTap() const {
  LogTap(Object());
  const List<float>& removeFlagIDs = Object().Need<TouchManager>()->removeFlagIDs;
  if (!removeFlagIDs.empty()) LogFlags("removeFlagID", JoinIds(removeFlagIDs));
}

void Lift::ShowNextLayer() {
  const LiftArray& layer = liftArray[count++];
  fade.Then(FadeIn(GroupOf(layer), duration));
  SwitchTouches(layer, true);
  if (!GameManager::instance->debugTouch) return;
  for (const auto& touch : layer.enableTouches) touch->Object().Need<TouchManager>()->DebugTouch();
}

void Lift::DropLayers() {
  count = 0;
  for (const LiftArray& layer : liftArray) {
    fade.With(FadeOut(GroupOf(layer), duration));
    SwitchTouches(layer, false);
  }
}

}  // namespace game
