#pragma once

#include "core/item.h"
#include "core/vocabulary.h"

namespace game {

/// Takes the taps of the Sort on its object, and lets items of the inventory become pieces.
class SortItem final : public Component {
 public:
  List<Item::Name> useItemNames;
  /// For each of those items, the flag that placing it sets and the piece it becomes.
  List<float> enableFlagIDs;
  List<int> itemIndexes;

  void UseSortItem(int slot);

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  bool IsInUse(int entry) const;
  void Place(int slot, int entry);
  void FinishPlacing(int entry);
};

}  // namespace game
