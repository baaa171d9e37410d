#pragma once

#include <optional>

#include "core/item.h"

namespace game {

/// Gives an item whenever it is tapped. Unlike a touch region it never switches itself off.
class PickupObj final : public Component {
 public:
  static inline Instance<PickupObj> instance;

  float enableFlagID = 0;
  Item::Name itemName = Item::Name::None;

  void OnClickObj();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override { instance.Claim(this); }
  void WhenStarted() override;

  Ref<SoundSource> getItemSound;
  std::optional<Item> item;
};

}  // namespace game
