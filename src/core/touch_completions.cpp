// What a tap changes once it has succeeded. The order within each path matters: later steps read
// the inventory, the dialog and the flags as the earlier ones left them.

#include "core/door.h"
#include "core/item_box.h"
#include "core/item_dialog.h"
#include "core/providers.h"
#include "core/room.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "core/tap_log.h"
#include "core/touch_manager.h"
#include "core/touch_plays.h"
#include "core/view_life.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/canvas.h"

namespace game {

// Runs as the completion of an action that needed an item. If the flag is already set, it returns
// before anything is applied, so the item is not deleted and getItem is not given a second time.
void TouchManager::CompleteItemUse() {
  SaveManager& flags = *SaveManager::instance;
  if (flags.CheckEnableFlag(enableFlagID)) return;

  const SaveStep step;
  flags.SetEnableFlag(enableFlagID);
  // The flag is set first, so the list may name this region's own flag. With enableFlagID 5,
  // remainItemAfterUse on and the list {5}, this very use already deletes the item.
  if (!remainItemAfterUse || flags.CheckNeedFlagIDs(DisableRemainItemAfterUseFlagIDs)) {
    ItemBox::instance->DeleteItemInSlot(useItem->name);
  }
  if (getItem) {
    TakeAway();
    // Must come before Give, which closes the dialog.
    if (ItemDialog::instance->IsOpen()) ItemDialog::instance->HideAnimImages();
    Give();
  } else if (enableFlagID != 0) {
    correctSound->Play();
  }

  if (openTouch) openTouch->Open();
  Room::instance->RestoreCanvasGroup();
  Room::instance->UpdateSupplements();
  Move();

  ReplayLoops();
  const SceneObject& parent = *Object().Parent();
  ForEachProvider<ViewLife>([&](const ViewLife& part) { part.ReplayGuides(parent); });
  // touchAnimation is not null here, as OnClickObj hands this method to PlayAction only when there
  // is one.
  for (const auto& group : touchAnimation->canvasGroups) group->alpha = 1;
}

void TouchManager::CompleteAction() {
  const SaveStep step;
  if (enableFlagID != 0) {
    SaveManager::instance->SetEnableFlag(enableFlagID);
    correctSound->Play();
    Room::instance->UpdateSupplements();
  }
  TakeAway();

  if (ItemDialog::instance->IsOpen()) {
    // The close begins at once and the pictures go 0.01 seconds later. The callback holds its own
    // reference to the action, so it does not go through this region.
    CallAfter(0.01f, [action = touchAnimation] { action->InvisibleAnimImage(); });
    ItemDialog::instance->CloseDialog();
  }
  if (getItem) Give();

  Move();
  Room::instance->RestoreCanvasGroup();
}

// Unlike the other paths this one never calls Move, so a warpID is not followed, and it has to
// refresh its own debug look at the end, once the flag is set.
void TouchManager::GiveAtOnce() {
  const SaveStep step;
  TakeAway();
  SaveManager::instance->SetEnableFlag(enableFlagID);
  Give();
  ItemBox::instance->PlayGetItemAnim(*getItem);

  Room::instance->UpdateSupplements();
  ReplayLoops();
  LogItemObtained(getItem->name);
  DebugTouch();
}

void TouchManager::UseItemAtOnce() {
  const SaveStep step;
  SaveManager::instance->SetEnableFlag(enableFlagID);
  if (!remainItemAfterUse) ItemBox::instance->DeleteItemInSlot(useItem->name);
  // One sound is chosen here: Give plays getItemSound, otherwise correctSound marks a flag set and
  // changeSound a use without a flag.
  if (getItem) {
    LogItemObtained(getItem->name);
    Give();
  } else {
    (enableFlagID != 0 ? correctSound : changeSound)->Play();
  }

  if (openTouch) openTouch->Open();
  Room::instance->UpdateSupplements();
  Move();
  const SceneObject& parent = *Object().Parent();
  ForEachProvider<ViewLife>([&](const ViewLife& part) { part.PlayFirstLoop(parent); });
}

void TouchManager::TakeAway() const {
  if (removeItemName != Item::Name::None) ItemBox::instance->DeleteItemInSlot(removeItemName);
}

// Reads getItem unchecked, so callers test it first; GiveAtOnce relies on the branch in OnClickObj
// that leads to it.
void TouchManager::Give() const {
  ItemDialog::instance->CloseDialog();
  ItemBox::instance->Present(*getItem);
  getItemSound->Play();
}

void TouchManager::ReplayLoops() const {
  const SceneObject& parent = *Object().Parent();
  ForEachProvider<ViewLife>([&](const ViewLife& part) { part.PlayLoops(parent); });
}

}  // namespace game
