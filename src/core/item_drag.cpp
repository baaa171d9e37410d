/*
 * Moves a slot with the pointer while its row layout and the mask around that row are switched
 * off, and switches both back on at release.
 */
#include "core/item_drag.h"

#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen.h"

namespace game {

bool ItemDrag::Wants(Gesture gesture) const {
  return gesture == Gesture::Down || gesture == Gesture::Drag || gesture == Gesture::Up;
}

void ItemDrag::Receive(Gesture gesture, Vec2 /*motion*/) {
  if (gesture == Gesture::Drag) {
    Object().SetWorldPosition(TheScreen().Pointer().position);
    return;
  }
  if (gesture == Gesture::Down) LogInfo("downnnnnnnnnnn");
  // False on Down and true on Up; Drag has returned above.
  HoldInRow(gesture == Gesture::Up);
}

void ItemDrag::HoldInRow(bool hold) const {
  const auto row = Object().Parent();
  row->Need<RowLayout>()->SetEnabled(hold);
  row->Parent()->Need<Mask>()->SetEnabled(hold);
}

}  // namespace game
