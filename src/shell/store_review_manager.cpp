/*
 * Requests a review flow, waits for it frame by frame, and launches it only if the request
 * succeeded. Instance takes the first active manager found in the scene's trees, or adds a new
 * root object to hold one.
 */
#include "shell/store_review_manager.h"

#include "services/review.h"
#include "services/services.h"
#include "shell/requests.h"

namespace game {
namespace {

Ref<StoreReviewManager> FindOrMake() {
  for (const auto& root : TheWorld().Roots()) {
    for (const auto& found : root->AllInTree<StoreReviewManager>()) {
      if (found->Object().IsActive()) return found;
    }
  }
  return TheWorld().AddRoot("StoreReviewManager")->Add<StoreReviewManager>();
}

}  // namespace

StoreReviewManager& StoreReviewManager::Instance() {
  // Once claimed, the instance is reused without another search.
  if (!instance) instance.Claim(FindOrMake().Get());
  return *instance;
}

Routine StoreReviewManager::ReviewFlow() {
  services::Review& review = *services::Get().review;
  const services::Request flow = review.RequestFlow();
  co_await Completion(flow);
  if (flow->Succeeded()) co_await Completion(review.LaunchFlow(*flow));
}

}  // namespace game
