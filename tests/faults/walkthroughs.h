#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/stage_play.h"

namespace game {

/// Whether a stage's walkthrough is played under every fault: those named in
/// LATCHKEY_FAULT_STAGES (a list such as "Chapel,Park"), every one for "all", else the Chapel.
inline bool IsPlayedUnderFaults(std::string_view stage) {
  const char* chosen = std::getenv("LATCHKEY_FAULT_STAGES");
  const std::string list = chosen ? chosen : "Chapel";
  if (list == "all") return true;
  std::string_view rest = list;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    if (rest.substr(0, comma) == stage) return true;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return false;
}

/// The test stage, which the finished stages follow with the walkthroughs that they ship.
inline std::vector<Walkthrough> AllWalkthroughs(const std::string& testContent) {
  std::vector<Walkthrough> all{{"Attic", testContent, R"(
    start
    tap AdLayer/ConsentForm/Panel/Accept
    tap Entries/Attic StartDialog/Start
    tap Download
    expect shown AdLayer/Spot
    wait 2; tap CloseSpot
    wait scene Attic_TitleScene
    tap TapStart
    wait scene Attic_GameScene
    tap GoalButton SkipGuide
    tap key CloseButton
    tap 12; use key lock; back
    tap 12 chest handle CloseButton; back
    right; tap 21; press 21 0111; tap CloseButton; back; left
    inspect handle; use head fitHead; tap CloseButton
    right 2; tap 5 51; use hammer jar; tap CloseButton; back; right
    use bell door
    wait scene Attic_ClearScene
    tap MiniGameDialog/Confirm/Panel/WatchButton
    wait 5.5; expect text Countdown Reward; tap CloseSpot
    wait scene Attic_GameScene
    tap WantedButton
    right 2; use fish cat; tap CloseButton
    use yarn catAgain
    wait scene Attic_ClearScene
    expect saved Attic_Crown Gold
    tap TitleButton
    expect shown AdLayer/Spot
    wait 2; tap CloseSpot
    wait scene SelectScene
  )"}};

  for (Walkthrough& shipped : ShippedWalkthroughs()) {
    if (IsPlayedUnderFaults(shipped.folder)) all.push_back(std::move(shipped));
  }
  return all;
}

}  // namespace game
