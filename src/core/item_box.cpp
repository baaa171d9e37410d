/*
 * Keeps three things in step: the list of items held, the row of slots that shows it, and the
 * save. At the start the saved list is filtered, put through the mini-game's exchange and only
 * then turned into slots. A slot's number is its index both in `slots` and in the list, so
 * removing an item rebuilds the whole row. The selected slot decides which item can be used, while
 * `itemDialogSlot` remembers the one that the dialog was opened from.
 */
#include "core/item_box.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/item_dialog.h"
#include "core/mini_game_manager.h"
#include "core/obstruct.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "core/sounds.h"
#include "core/touch_plays.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_area.h"

namespace game {
namespace {

// Compares names, so a second copy of the same item in another slot counts as shown too. Angle 0
// is the item's own picture.
bool DialogShowsFrontOf(const Item& item) {
  const auto& shown = *ItemDialog::itemDialogItem;
  const ItemDialog& dialog = *ItemDialog::instance;
  return dialog.IsOpen() && shown && shown->name == item.name && dialog.nowAngle == 0;
}

}  // namespace

void ItemBox::Describe(Fields& fields) { fields("slotTemplate", slotTemplate)("content", content); }

void ItemBox::WhenCreated() {
  instance.Claim(this);
  selectItemSound = SharedSound("selectItem");
  openDialogSound = SharedSound("screenshotMenu");
}

void ItemBox::WhenStarted() {
  *hasItemList = SaveManager::instance->LoadItemData();
  // A save from another version of the stage, or changed from outside, may name items that the
  // stage does not have; they would be empty slots.
  std::erase_if(*hasItemList, [](const Item& item) {
    // Spawned only to learn whether a template exists; the copy is dropped.
    if (ItemGenerator::instance->Spawn(item.name)) return false;
    LogWarning("The saved item {} is not one of this stage's, and is left out",
               static_cast<int>(item.name));
    return true;
  });
  SwapMiniGameItemsOnce();
  RebuildSlots();
}

// The preference cannot reach the disk in the same write as the items, so the save carries a mark
// of its own. Either one says that the swap is done.
void ItemBox::SwapMiniGameItemsOnce() {
  const MiniGameManager& miniGame = *MiniGameManager::instance;
  const std::string swapped = MiniGameManager::SwapKey(GameManager::instance->stageName);

  if (!SaveManager::instance->AreAllBeforeTrue(miniGame.miniGameStartFlagID)) {
    // Marks from before the stage began again, left by a restart that was cut short.
    SaveData::Remove(swapped);
    TheWorld().Prefs().Remove(swapped);
    TheWorld().Prefs().Flush();
    return;
  }
  if (SaveData::GetBool(swapped) || SaveData::ContainsKey(swapped)) return;

  for (const Item::Name name : miniGame.removeItems) {
    // Removes every copy held, not just the first.
    std::erase_if(*hasItemList, [&](const Item& item) { return item.name == name; });
  }
  for (const Item::Name name : miniGame.getItems) {
    if (const auto item = ItemGenerator::instance->Spawn(name)) hasItemList->push_back(*item);
  }
  // Set before the items are saved, so that the mark and the exchanged list are written together.
  SaveData::SetInt(swapped, 1);
  SaveManager::instance->SaveItemData(*hasItemList);
  // Waits until the save is on disk. Set earlier, it could outlive a lost save, and the exchange
  // would never be made.
  if (SaveData::IsOnDisk()) SaveData::SetBool(swapped, true);
}

void ItemBox::RebuildSlots() {
  slots.clear();
  // Both point at slots that are about to be destroyed.
  selectedSlot = *itemDialogSlot = nullptr;
  for (const auto& old : content->Children()) {
    old->Hide();
    old->Destroy();
  }
  // Made afresh from the templates, so a held item needs no more than its name to fill its slot.
  for (const Item& item : *hasItemList) SetItemInSlot(ItemGenerator::instance->Spawn(item.name));
}

bool ItemBox::TryUseItem(Item::Name useItem) const {
  return GameManager::instance->forceUseItem || TryUseItemInDialog(useItem);
}

bool ItemBox::TryUseItemInDialog(Item::Name useItem) const {
  // A selected slot may have been emptied, so it has to be checked for an item as well.
  return selectedSlot && selectedSlot->itemData && selectedSlot->itemData->name == useItem;
}

int ItemBox::GetItemListIndex(Item::Name checkItem) const {
  const auto found = std::ranges::find(*hasItemList, checkItem, &Item::name);
  return found == hasItemList->end() ? -1 : static_cast<int>(found - hasItemList->begin());
}

void ItemBox::SetItem(const Item& item) {
  hasItemList->push_back(item);
  SaveManager::instance->SaveItemData(*hasItemList);
  SetItemInSlot(item);
  ScrollTo(slots.back()->Object());
}

// Sets `itemDialogSlot` by hand because no slot was tapped. PlayGetItemAnim and DeleteItemInSlot
// both depend on it.
void ItemBox::Present(const Item& item) {
  SetItem(item);
  *itemDialogSlot = slots.back();
  ItemDialog::instance->OpenDialog(item);
}

bool ItemBox::PlayGetItemAnim(const Item& item) {
  if (!item.getItemAnim) return false;
  const Ref<Image> picture = (*itemDialogSlot)->image;

  picture->sprite = item.beforeSprite;
  ItemDialog::instance->ReadyAnimImagesOf(*item.getItemAnim);
  item.getItemAnim->PlayGetItem();
  Obstruct::instance->OnPanel(true);
  // The slot may be gone by the time the animation ends, so its picture is tested first. The input
  // is unlocked either way.
  item.getItemAnim->WhenOver([picture, after = item.sprite] {
    if (picture) picture->sprite = after;
    Obstruct::instance->OnPanel(false);
  });
  return true;
}

void ItemBox::SetItemInSlot(const std::optional<Item>& item) {
  const auto object = content->AddCopyOf(*slotTemplate);
  object->Show();

  const auto slot = object->Need<Slot>();
  // Taken before the slot is added: with three slots present the new one gets 3, its own index.
  // The button passes it to OnSelectSlot.
  slot->slotID = slots.Count();
  slots.push_back(slot);
  object->Need<Button>()->onClick.Add(this, [this, id = slot->slotID] { OnSelectSlot(id); });
  slot->SetItem(item);
}

void ItemBox::ScrollTo(const SceneObject& slot) const {
  if (const auto strip = content->Nearest<ScrollArea>()) {
    // The new slot has no place in the row until it is laid out, and Reveal needs one to scroll
    // to.
    LayOut(*content);
    strip->Reveal(slot);
  }
}

void ItemBox::DeleteItemInSlot(Item::Name deleteItem) {
  const int position = GetItemListIndex(deleteItem);
  if (position < 0) return;
  slots[position]->SetItem(std::nullopt);
  // With one, two and three held and the dialog on three, deleting one empties the first and the
  // last slot. The list is then gathered from what remains, which is two alone.
  if (*itemDialogSlot) (*itemDialogSlot)->SetItem(std::nullopt);

  hasItemList->clear();
  for (const auto& slot : slots) {
    if (slot->itemData) hasItemList->push_back(*slot->itemData);
  }
  RebuildSlots();
  SaveManager::instance->SaveItemData(*hasItemList);
}

void ItemBox::OnSelectSlot(int position) {
  const Ref<Slot> slot = slots[position];
  if (!slot->image->sprite) return;

  // Covers all filled slots, the tapped one included; OnSelected then marks that one.
  for (const auto& other : slots) {
    if (!other->isEmpty()) other->Cover();
  }
  if (slot != selectedSlot) {
    selectItemSound->Play();
  } else if (!DialogShowsFrontOf(*slot->itemData)) {
    openDialogSound->Play();
    *itemDialogSlot = slot;
    ItemDialog::instance->OpenDialog(*slot->itemData);
  }
  slot->OnSelected();
  selectedSlot = slot;
}

}  // namespace game
