#pragma once

#include <optional>

#include "core/item.h"
#include "core/slot.h"

namespace game {

/// The inventory bar. A tap selects an item and a second one opens it; every change is saved.
class ItemBox final : public Component {
 public:
  static inline Instance<ItemBox> instance;
  /// In the order of `slots`.
  static inline Static<List<Item>> hasItemList;
  /// The slot whose item the item dialog shows.
  static inline Static<Ref<Slot>> itemDialogSlot;

  List<Ref<Slot>> slots;
  Ref<SceneObject> slotTemplate;
  Ref<SceneObject> content;
  Ref<Slot> selectedSlot;

  /// Whether that item is the selected one. Only the first heeds the debug switch.
  bool TryUseItem(Item::Name useItem) const;
  bool TryUseItemInDialog(Item::Name useItem) const;
  /// Of the first such item held, or -1.
  int GetItemListIndex(Item::Name checkItem) const;

  /// Appends the item and saves.
  void SetItem(const Item& item);
  /// The same, and the item dialog opens on it as if from its slot. The sound is the caller's.
  void Present(const Item& item);
  /// After Present: plays the item's `getItemAnim`, if it has one, with the input locked until that
  /// ends. True when it does.
  bool PlayGetItemAnim(const Item& item);
  /// Only adds a slot: the list and the save stay as they are.
  void SetItemInSlot(const std::optional<Item>& item);
  /// The item that the dialog shows goes with it, which is how two items combine.
  void DeleteItemInSlot(Item::Name deleteItem);

  void OnSelectSlot(int position);

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override;

  void SwapMiniGameItemsOnce();
  void RebuildSlots();
  void ScrollTo(const SceneObject& slot) const;

  Ref<SoundSource> selectItemSound;
  Ref<SoundSource> openDialogSound;
};

}  // namespace game
