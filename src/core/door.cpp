/*
 * Opens and closes a picture and switches the touch regions behind it, at once through Open and
 * Close or with sound and a fade through OpenClose. ReadyDoor has to come before opening, because
 * it finds the canvas group and settles the open picture. `open` changes first, then the picture,
 * its child images, the regions and the particles are brought into line with it. CloseSwitches
 * works on a group of such doors and shuts one for each tap.
 */
#include "core/door.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/picture_rules.h"
#include "core/providers.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "core/tap_log.h"
#include "core/touch_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

bool FlagsShow(const SceneObject& content) {
  return Providers<PictureRules>::First(
      [&](const PictureRules& rules) { return rules.FlagsShow(content); });
}

}  // namespace

void DoorParticle::Describe(Fields& fields) {
  fields("particles", particles)("defaultAlpha", defaultAlpha)("duration", duration);
}

void Door::Describe(Fields& fields) {
  fields("open", open)("doorImage", doorImage)("closeSprite", closeSprite)("openSprite",
                                                                           openSprite);
  fields("enableTouches", enableTouches)("doorParticle", doorParticle);
  fields("se", se)("duration", duration);
}

Ref<Door> Door::Of(const SceneObject& object) {
  const auto own = object.Get<Door>();
  return own ? own : object.Child("openclose")->Need<Door>();
}

void Door::ReadyDoor() {
  doorCanvas = doorImage->Object().Need<CanvasGroup>();
  // An unset open picture is taken from the image here, before ShowClosed can put the closed one
  // in its place. In the other order the door would open on its closed picture.
  if (!openSprite) openSprite = doorImage->sprite;
  if (!open) ShowClosed();
  ReadySE();
}

void Door::ReadySE() {
  // Doors on the hint screen and in copied views get no sound, so doorSound stays null for them.
  if (IsUnder(Object(), kHintRoot)) return;
  if (!IsCopy(*Object().Parent())) doorSound = AddEffectSource(se);
}

void Door::Open() {
  swing.Kill();
  open = true;
  doorImage->sprite = openSprite;
  doorImage->color = kWhite;
  // A killed fade may have left the group anywhere between 0 and 1.
  doorCanvas->alpha = 1;
  SwitchTouches(true);
  for (const auto& effect : doorParticle.particles) effect->Play();
  ShowContents();
}

void Door::Close() {
  swing.Kill();
  open = false;
  ShowClosed();
  SwitchTouches(false);
}

void Door::OpenClose() {
  if (swing.IsPlaying()) return;

  LogTap(Object());
  const auto& removeFlagIDs = Object().Need<TouchManager>()->removeFlagIDs;
  if (!removeFlagIDs.empty()) LogFlags("removeFlagID", JoinIds(removeFlagIDs));

  // Flipped before the swing starts, so CloseSwitches already counts a door that is still fading
  // in as open.
  open = !open;
  if (doorSound) doorSound->Play();
  if (open) {
    SwingOpen();
  } else {
    SwingShut();
  }
  // A fading door turns its regions off only when the fade ends, so the debug look is refreshed
  // after the same `duration`.
  if (GameManager::instance->debugTouch) CallAfter(duration, [this] { DebugTouches(); });
}

void Door::SwingOpen() {
  doorImage->sprite = openSprite;
  ShowContents();
  AppearParticle();
  // What it opens on is there to be tapped as soon as the door moves.
  SwitchTouches(true);
  // Kept in `swing` even when there is a closed picture, so further taps are ignored for
  // `duration` in both cases.
  swing = Animate(FadeIn(doorCanvas, duration).Linear());
}

// With a closed picture the door shuts at once and the next tap counts straight away. Without one,
// the regions stay open to taps until the fade is over.
void Door::SwingShut() {
  if (closeSprite) {
    ShowClosed();
    FinishShutting();
  } else {
    swing =
        Animate(FadeOut(doorCanvas, duration).Linear()).OnComplete([this] { FinishShutting(); });
  }
}

void Door::FinishShutting() {
  SwitchTouches(false);
  for (const auto& effect : doorParticle.particles) effect->StopAndClear();
}

void Door::AppearParticle() {
  for (const auto& effect : doorParticle.particles) {
    // Set anew at each opening, or the second would start from the opacity that the first one
    // reached.
    effect->color.a = doorParticle.defaultAlpha;
    Animate(FadeIn(effect, doorParticle.duration).Linear());
    effect->Play();
  }
}

void Door::ShowClosed() const {
  if (!closeSprite) {
    // Looked up afresh, not read from doorCanvas, so this also works before ReadyDoor. The
    // contents keep their colour, since the group hides them together with the picture.
    doorImage->Object().Need<CanvasGroup>()->alpha = 0;
    return;
  }
  doorImage->sprite = closeSprite;
  for (const auto& content : doorImage->Object().Children()) {
    if (const auto picture = content->Get<Image>()) picture->color = kClearWhite;
  }
}

void Door::ShowContents() const {
  for (const auto& content : doorImage->Object().Children()) {
    // A picture that its flags still hold back keeps the colour it has.
    if (FlagsShow(*content)) content->Need<Image>()->color = kWhite;
  }
}

void Door::SwitchTouches(bool on) const {
  for (const auto& touch : enableTouches) {
    const auto region = touch->Get<TouchManager>();
    // What waits for a later step stays shut in; it comes to life by itself once that is done.
    const bool due = !region || region->_needFlagIDs.empty() || region->CheckNeedFlagIDs();
    // When the door opens on a region whose flags are not yet set, `on` is true and `due` false:
    // taps stay off but `invalid` becomes false, which leaves the region free to wake later.
    // Closing turns off both. An object without a TouchManager simply follows `on`.
    SwitchTaps(*touch, on && due);
    // A region in a view that was never entered has yet to start, and would switch itself off.
    if (region) region->invalid = !on;
  }
}

void Door::DebugTouches() const {
  for (const auto& touch : enableTouches) {
    if (const auto region = touch->Get<TouchManager>()) region->DebugTouch();
  }
}

void Door::EachFrame() {
  for (const auto& touch : enableTouches) {
    // With the door at index 3, a region at 2 is reported on every frame and one at 4 passes. The
    // comparison only means something when both have the same parent.
    if (touch->SiblingIndex() < Object().SiblingIndex()) {
      LogError("ドアが開いた時のタッチの場所がおかしいよ ({})", touch->Path());
    }
  }
}

// Gathered once, so a door added to the tree later is not in the list.
void CloseSwitches::WhenStarted() { DoorList = Object().Parent()->AllInTree<Door>(); }

void CloseSwitches::Close() {
  const auto found = std::ranges::find_if(DoorList, [](const auto& door) { return door->open; });
  if (found == DoorList.end()) {
    PassTapThrough(Object());
    return;
  }
  Door& door = **found;
  door.Close();
  door.doorSound->Play();
  if (GameManager::instance->debugTouch) door.DebugTouches();
}

}  // namespace game
