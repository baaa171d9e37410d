#pragma once

#include "core/language.h"

namespace game {

/// The line of an offer that says how many coins the player has and what two of them would buy. It
/// tells a hint, the camera and the mini-game apart by the root it is under.
class CoinCountText final : public Component {
 public:
  /// Can be pressed only while the coins are enough.
  Ref<SceneObject> useCoinButton;
  LanguageFonts fonts;

  void Describe(Fields& fields) override;

 private:
  void WhenEnabled() override;
};

}  // namespace game
