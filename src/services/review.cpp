/*
 * Answers both steps of a review at once with a transfer that has already succeeded, so a caller
 * that waits on either has nothing to wait for.
 */
#include "services/review.h"

namespace services {
namespace {

class SilentReview final : public Review {
 public:
  Request RequestFlow() override { return Finished(); }
  Request LaunchFlow(const Transfer&) override { return Finished(); }

 private:
  static Request Finished() {
    return std::make_shared<Transfer>(
        Transfer{.status = Transfer::Status::Succeeded, .progress = 1});
  }
};

}  // namespace

std::unique_ptr<Review> MakeSilentReview() { return std::make_unique<SilentReview>(); }

}  // namespace services
