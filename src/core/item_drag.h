#pragma once

#include "core/vocabulary.h"
#include "engine/ui/pointer_events.h"

namespace game {

/// Lets a slot be pulled out of the inventory bar. Released, it snaps back into its row.
class ItemDrag final : public PointerTarget {
 public:
  bool Wants(Gesture gesture) const override;
  void Receive(Gesture gesture, Vec2 motion) override;

 private:
  void HoldInRow(bool hold) const;
};

}  // namespace game
