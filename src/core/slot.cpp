/*
 * Keeps a slot's item and its picture in step: SetItem stores the item, then redraws from what the
 * generator gives for its name.
 */
#include "core/slot.h"

#include "engine/ui/image.h"

namespace game {

void Slot::Describe(Fields& fields) { fields("slotID", slotID)("image", image)("cover", cover); }

void Slot::SetItem(std::optional<Item> item) {
  itemData = std::move(item);
  UppdateImage(itemData);
}

void Slot::UppdateImage(const std::optional<Item>& item) {
  const auto shown = item ? ItemGenerator::instance->Spawn(item->name) : std::nullopt;
  image->sprite = shown ? shown->sprite : nullptr;
  // Frame and picture share one colour, and both turn clear when nothing was spawned.
  image->color = Object().Need<Image>()->color = shown ? kWhite : kClearWhite;
  // A filled slot starts out covered, as not selected; emptying leaves the cover alone.
  if (shown) Cover();
}

}  // namespace game
