#pragma once

#include <string>

#include "core/item.h"

namespace game {

/// How a stage hands over to its mini-game. It stays until the select scene loads.
class MiniGameManager final : public Component {
 public:
  static inline Instance<MiniGameManager> instance;

  float miniGameStartFlagID = 0;
  /// Given and taken once, as the mini-game starts.
  List<Item::Name> getItems;
  List<Item::Name> removeItems;

  /// The preference that says that those items have changed hands.
  static std::string SwapKey(const std::string& stageName) { return stageName + "_MiniGameItem"; }

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenSceneLoaded(const std::string& sceneName) override;
};

}  // namespace game
