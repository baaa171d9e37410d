/*
 * Turns a tap on a scene button into a call of one member function of a placement, with the
 * placement's class, the function and the name for the log fixed as template arguments. A handler
 * hooks itself to the Button on its own object when it is created. The aliases at the end are the
 * eight bindings in use, four for each of the two placements.
 */
#pragma once

#include "ads/rewarded_pool.h"
#include "core/vocabulary.h"
#include "engine/ui/button.h"

namespace game {

/// Binds the button on its own object to one operation of a placement, for as long as there is
/// one.
template <class Target, void (Target::*operation)(), const char* targetName>
class PlacementButton final : public Component {
 private:
  void WhenCreated() override {
    const auto button = Object().template Get<Button>();
    if (!button) {
      LogWarning("Button コンポーネントが見つかりません");
      return;
    }
    // The lambda captures nothing and reads Target::instance at the tap, so a placement made after
    // the button, or one that replaced another, is still found.
    button->onClick.Add(this, [] {
      if (Target::instance) {
        ((*Target::instance).*operation)();
      } else {
        LogWarning("{}.instance が null です", targetName);
      }
    });
  }
};

// Named arrays, because a string literal cannot be a template argument.
inline constexpr char kHintReward[] = "HintReward";
inline constexpr char kScreenShotReward[] = "ScreenShotReward";

using WatchHintRewardButtonHandler =
    PlacementButton<HintReward, &HintReward::ShowReward, kHintReward>;
using UseCoinForHintButtonHandler = PlacementButton<HintReward, &HintReward::UseCoin, kHintReward>;
using FailedToLoadHintRewardButtonHandler =
    PlacementButton<HintReward, &HintReward::CloseFailedToLoad, kHintReward>;
using FailedToShowHintRewardButtonHandler =
    PlacementButton<HintReward, &HintReward::CloseFailedToShow, kHintReward>;
using WatchSSRewardButtonHandler =
    PlacementButton<ScreenShotReward, &ScreenShotReward::ShowReward, kScreenShotReward>;
using UseCoinForSSButtonHandler =
    PlacementButton<ScreenShotReward, &ScreenShotReward::UseCoin, kScreenShotReward>;
using FailedToLoadSSRewardButtonHandler =
    PlacementButton<ScreenShotReward, &ScreenShotReward::CloseFailedToLoad, kScreenShotReward>;
using FailedToShowSSRewardButtonHandler =
    PlacementButton<ScreenShotReward, &ScreenShotReward::CloseFailedToShow, kScreenShotReward>;

}  // namespace game
