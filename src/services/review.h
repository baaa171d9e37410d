#pragma once

#include <memory>

#include "services/content_store.h"

namespace services {

/// The app store's review prompt. The store decides whether the player sees anything.
class Review {
 public:
  virtual ~Review() = default;

  virtual Request RequestFlow() = 0;
  /// Takes what RequestFlow answered.
  virtual Request LaunchFlow(const Transfer& flow) = 0;
};

/// There is no store to review the game in, so this one always decides to show nothing.
std::unique_ptr<Review> MakeSilentReview();

}  // namespace services
