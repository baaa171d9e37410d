#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/storage/file_system.h"

namespace game {

/// A stage played from the entry to its gold crown, as a replay script.
struct Walkthrough {
  std::string stage;
  std::string contentFolder;
  std::string script;

  friend void PrintTo(const Walkthrough& walkthrough, std::ostream* out) {
    *out << walkthrough.stage;
  }
};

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

  namespace fs = std::filesystem;
  const fs::path stages = LATCHKEY_STAGES;
  std::error_code none;
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(stages, none)) {
    if (fs::exists(entry.path() / "walkthrough.txt") &&
        IsPlayedUnderFaults(entry.path().filename().string())) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  for (const fs::path& stage : found) {
    all.push_back({stage.filename(), app::ShippedContentFolder(),
                   engine::Disk().Read(stage / "walkthrough.txt").value_or("")});
  }
  return all;
}

}  // namespace game
