#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// What a clear leaves in the save store: silver for the stage, gold for its mini-game.
inline constexpr auto kSilverCrown = "Silver";
inline constexpr auto kGoldCrown = "Gold";
inline std::string CrownKeyOf(const std::string& stage) { return stage + "_Crown"; }
/// The switch that says that the stage's exit has been reached.
inline std::string ClearKeyOf(const std::string& stage) { return stage + "_Clear"; }

/// Shows the crown on a stage's entry, which is named after the stage.
class Crown final : public Component {
 public:
  Ref<SceneObject> crownImage;
  /// Optional; it goes once there is a crown.
  Ref<SceneObject> newLabel;

  void Describe(Fields& fields) override { fields("newLabel", newLabel); }

 private:
  void WhenStarted() override;
};

}  // namespace game
