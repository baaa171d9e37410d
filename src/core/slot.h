#pragma once

#include <optional>

#include "core/item.h"

namespace game {

/// One place in the inventory bar. The picture on its own object is its frame.
class Slot final : public Component {
 public:
  int slotID = 0;
  Ref<Image> image;
  /// Shown while the slot is not the selected one.
  Ref<SceneObject> cover;
  std::optional<Item> itemData;

  void SetItem(std::optional<Item> item);
  bool isEmpty() const { return !itemData; }
  const std::optional<Item>& GetItemData() const { return itemData; }
  void UppdateImage(const std::optional<Item>& item);

  void Cover() const { cover->Show(); }
  void RemoveCover() const { cover->Hide(); }
  void OnSelected() const { RemoveCover(); }

  void Describe(Fields& fields) override;
};

}  // namespace game
