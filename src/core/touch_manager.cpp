/*
 * Decides when a region takes taps and what a tap sets off. On each frame a region compares its
 * two flag lists with the save and switches its picture and collider to match. A tap is logged,
 * checked against the needed item, and then takes one path: an action whose completion runs when
 * it ends, an item used or given at once, or a plain change of view. Completions set flags, which
 * later checks turn into regions going on or off. WhenStarted has to run before a tap, since it
 * fetches the sounds, items and action that those paths use.
 */
#include "core/touch_manager.h"

#include "core/door.h"
#include "core/item_box.h"
#include "core/item_dialog.h"
#include "core/obstruct.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "core/sounds.h"
#include "core/tap_log.h"
#include "core/touch_plays.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen.h"
#include "engine/ui/sorted_visual.h"

namespace game {

void TouchManager::Describe(Fields& fields) {
  fields("invalid", invalid)("enableFlagID", enableFlagID);
  fields("_needFlagIDs", _needFlagIDs)("needFlagIDs", needFlagIDs)("removeFlagIDs", removeFlagIDs);
  fields("useItemName", useItemName)("remainItemAfterUse", remainItemAfterUse);
  fields("DisableRemainItemAfterUseFlagIDs", DisableRemainItemAfterUseFlagIDs);
  fields("getItemName", getItemName)("removeItemName", removeItemName);
  fields("warpID", warpID)("goBack", goBack)("openTouch", openTouch)("_openTouch", _openTouch);
  fields("throughTouch", throughTouch);
}

void TouchManager::WhenCreated() {
  // The older whole-number list counts only if the newer one is empty; the two are never merged.
  if (_needFlagIDs.empty()) _needFlagIDs.assign(needFlagIDs.begin(), needFlagIDs.end());
}

void TouchManager::WhenEnabled() {
  DebugTouch();
  if (const auto renderer = Object().Get<SpriteRenderer>()) {
    // A region with a sprite renderer must have a parent with a canvas on or above it, as neither
    // is checked.
    renderer->order = Object().Parent()->Nearest<Canvas>()->order;
  }
}

void TouchManager::WhenStarted() {
  correctSound = SharedSound("correct");
  getItemSound = SharedSound("getItem");
  changeSound = SharedSound("room");

  touchAnimation = Object().Get<TapAction>();
  // A disabled action counts as none, so the tap takes one of the immediate paths instead.
  if (touchAnimation && !touchAnimation->IsEnabled()) touchAnimation = nullptr;
  cloudAnimation = Object().Get<NeededItemBubble>();
  useItem = ItemGenerator::instance->Spawn(useItemName);
  getItem = ItemGenerator::instance->Spawn(getItemName);

  // The own flag joins the others rather than replacing them: {4} with enableFlagID 7 becomes {4,
  // 7}, and the region goes off only once both are set.
  if (enableFlagID != 0) removeFlagIDs.push_back(enableFlagID);
  if (!_needFlagIDs.empty()) invalid = true;
  if (invalid) SwitchTaps(Object(), false);

  // There is no early exit, so if several rooms hold a view of this name, the last one wins.
  for (const auto& room : Room::instance->allRooms) {
    if (const auto view = room->FindChild(Object().name)) warpID = view;
  }
  DebugTouch();
  if (!Object().Get<PointerEvents>()) {
    Object().Add<PointerEvents>()->onClick.Add(this, [this] { OnClickObj(); });
  }
  if (_openTouch && !openTouch) openTouch = Door::Of(*_openTouch);
}

void TouchManager::EachFrame() {
  // The order matters: when both lists are fulfilled, Disappear has the last word and the region
  // is off. If neither is, the region keeps whatever state it was given, for instance by a door.
  Appear();
  Disappear();
}

bool TouchManager::CheckNeedFlagIDs() const {
  return SaveManager::instance->CheckNeedFlagIDs(_needFlagIDs);
}

bool TouchManager::CheckRemoveFlagIDs() const {
  return SaveManager::instance->CheckNeedFlagIDs(removeFlagIDs);
}

void TouchManager::Appear() {
  if (CheckNeedFlagIDs()) SwitchTaps(Object(), true);
}

void TouchManager::Disappear() {
  if (CheckRemoveFlagIDs()) SwitchTaps(Object(), false);
}

void TouchManager::FollowFlags() {
  for (const auto& root : TheWorld().Roots()) {
    for (const auto& region : root->AllInTree<TouchManager>()) {
      if (region->IsRunning()) region->EachFrame();
    }
  }
}

void TouchManager::OnClickObj() {
  LogTheTap();
  if (useItem) {
    if (!ItemBox::instance->TryUseItem(useItem->name)) return RefuseItem();
    LogItemUsed(useItem->name);
  }

  // The first match wins. Without an action, a region with both getItem and warpID gives the item
  // and does not change the view.
  if (touchAnimation) {
    PlayAction(useItem ? &TouchManager::CompleteItemUse : &TouchManager::CompleteAction);
  } else if (useItem) {
    UseItemAtOnce();
  } else if (getItem) {
    GiveAtOnce();
  } else if (warpID) {
    changeSound->Play();
    Move();
  }
}

void TouchManager::LogTheTap() const {
  LogTap(Object());
  if (enableFlagID != 0) LogFlags("enableFlagID", JoinIds({enableFlagID}));
  if (!removeFlagIDs.empty()) LogFlags("removeFlagID", JoinWholeIds(removeFlagIDs));
}

// The panel goes on before the action starts and comes off as the callback's last step, after the
// completion has applied its effects. An action that never reports its end would leave it on.
void TouchManager::PlayAction(void (TouchManager::*completion)()) {
  Obstruct::instance->OnPanel(true);
  ItemDialog::instance->ReadyAnimImagesOf(*touchAnimation);
  touchAnimation->ReadySE();
  touchAnimation->Play();
  touchAnimation->HideDialogCloseButton();

  touchAnimation->WhenOver([self = Ref(this), completion] {
    ((*self).*completion)();
    // The dialog may have stayed open, and the player must be able to leave it.
    if (ItemDialog::instance->IsOpen()) ItemDialog::instance->closeButton->Show();
    Obstruct::instance->OnPanel(false);
  });
}

void TouchManager::RefuseItem() {
  // The bubble takes precedence: with one, the missing item is not logged and the tap is not
  // passed on, even if throughTouch is set.
  if (cloudAnimation) {
    Obstruct::instance->OnPanel(true);
    cloudAnimation->Cloud();
    cloudAnimation->WhenOver([] { Obstruct::instance->OnPanel(false); });
    return;
  }
  LogItemNeeded(useItem->name);
  if (throughTouch) ThroughTouch();
}

void TouchManager::Move() {
  Room& room = *Room::instance;
  if (warpID) {
    room.Warp(warpID->name);
  } else if (goBack) {
    room.GoBack();
  } else {
    // The view stays, so its regions are refreshed here to show the flags that have just changed.
    DebugTouchesBelow(*room.CurrentView());
  }
}

void TouchManager::ThroughTouch() { PassTapThrough(Object()); }

void SwitchTaps(const SceneObject& region, bool on) {
  if (const auto picture = region.Get<Image>()) picture->takesHits = on;
  if (const auto collider = region.Get<Collider>()) collider->SetEnabled(on);
}

void PassTapThrough(SceneObject& region) {
  Screen& screen = TheScreen();
  // Hidden so that the region is not among the hits itself. Show comes after the loop, so it is
  // also reached when the loop breaks off.
  region.Hide();
  for (const auto& hit : screen.HitsAt(screen.Pointer().position)) {
    if (hit == region.Parent() || screen.SendClick(*hit)) break;
  }
  region.Show();
}

}  // namespace game
