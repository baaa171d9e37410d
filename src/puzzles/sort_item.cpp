/*
 * Decides what a tap on a tray's slot means: moving a piece, or turning an inventory item into a
 * new one. An item's piece enters the tray at once and fades in. Only when the fade ends are its
 * flag, the item's removal and the tray's new state recorded together, and the answer checked.
 */
#include "puzzles/sort_item.h"

#include "core/game_manager.h"
#include "core/item_box.h"
#include "core/obstruct.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "core/sounds.h"
#include "engine/ui/image.h"
#include "puzzles/answer_action.h"
#include "puzzles/sort.h"

namespace game {

void SortItem::Describe(Fields& fields) {
  fields("useItemNames", useItemNames)("enableFlagIDs", enableFlagIDs)("itemIndexes", itemIndexes);
}

void SortItem::Validate(Complaints& complaints) const {
  if (!Object().Get<Sort>()) complaints.push_back("it needs a Sort on the same object");
  if (enableFlagIDs.size() != useItemNames.size() || itemIndexes.size() != useItemNames.size()) {
    complaints.push_back("each item needs a flag and a piece");
  }
}

void SortItem::UseSortItem(int slot) {
  Sort& tray = *Object().Need<Sort>();
  // While a piece is lifted, an empty slot is a place to drop it, so the tray gets that tap before
  // any item is tried.
  if (tray.IsLifting() || tray.nows[slot] != 0) return tray.ChangeSprite(slot);

  // The first entry in use wins, so the order of the lists matters. With none in use the tap does
  // nothing.
  for (int entry = 0; entry < useItemNames.Count(); ++entry) {
    if (IsInUse(entry)) return Place(slot, entry);
  }
}

bool SortItem::IsInUse(int entry) const {
  // The debug switch lets any item pass, so it has to be told which have had their turn.
  if (GameManager::instance->forceUseItem) {
    return !SaveManager::instance->CheckEnableFlag(enableFlagIDs[entry]);
  }
  return ItemBox::instance->TryUseItem(useItemNames[entry]);
}

void SortItem::Place(int slot, int entry) {
  // The panel stays on for the whole fade, and FinishPlacing turns it off.
  Obstruct::instance->OnPanel(true);
  const auto picture = Object().Need<Sort>()->Place(slot, itemIndexes[entry]);
  SharedSound("setItem")->Play();
  Animate(FadeIn(picture, 0.7f)).OnComplete([this, entry] { FinishPlacing(entry); });
}

void SortItem::FinishPlacing(int entry) {
  // Lives until the function returns, so it spans the flag, the item, the tray and the check.
  const SaveStep step;
  Sort& tray = *Object().Need<Sort>();
  SaveManager::instance->SetEnableFlag(enableFlagIDs[entry]);
  ItemBox::instance->DeleteItemInSlot(useItemNames[entry]);
  tray.SaveInput();
  SharedSound("correct")->Play();
  Obstruct::instance->OnPanel(false);
  AnswerAction::instance->CheckAnswer(tray);
}

}  // namespace game
