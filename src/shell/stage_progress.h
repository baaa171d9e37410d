#pragma once

#include <optional>

#include "core/vocabulary.h"

namespace engine {
class SlideBar;
}

namespace game {

/// Shows how far the player has come on a stage's entry, which is named after the stage.
class StageProgress final : public Component {
 public:
  Ref<SlideBar> progressSlider;
  /// The steps after this one belong to the mini-game, and do not count.
  float miniGameStartFlagID = 0;
  Ref<Text> percent;

  void Describe(Fields& fields) override;

 private:
  void WhenStarted() override;
  /// Nothing where the save store cannot tell.
  std::optional<float> SavedProgress() const;
};

}  // namespace game
