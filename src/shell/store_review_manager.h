#pragma once

#include "core/vocabulary.h"

namespace game {

/// Asks the app store for its review prompt.
class StoreReviewManager final : public Component {
 public:
  /// The one in the scene, which is made if there is none.
  static StoreReviewManager& Instance();

  void RequestReview() { Run(ReviewFlow()); }

 private:
  static inline engine::Instance<StoreReviewManager> instance;

  static Routine ReviewFlow();
};

}  // namespace game
