#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "core/room.h"
#include "core/save_data.h"
#include "engine/storage/file_system.h"
#include "replay/script_line.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"

// A target that includes this defines LATCHKEY_STAGES, the source tree's folder of stages.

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

/// The walkthroughs that the stages ship, in the order of their names, on the packed content.
inline std::vector<Walkthrough> ShippedWalkthroughs() {
  namespace fs = std::filesystem;
  std::vector<fs::path> stages;
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(LATCHKEY_STAGES, none)) {
    if (fs::exists(entry.path() / "walkthrough.txt")) stages.push_back(entry.path());
  }
  std::ranges::sort(stages);
  std::vector<Walkthrough> all;
  for (const fs::path& stage : stages) {
    all.push_back({stage.filename(), app::ShippedContentFolder(),
                   engine::Disk().Read(stage / "walkthrough.txt").value_or("")});
  }
  return all;
}

/// The words as a line of a script again.
inline std::string Quoted(const replay::Words& words) {
  std::string line;
  for (const auto& word : words) {
    line += word.find(' ') == std::string::npos ? word : '"' + word + '"';
    line += ' ';
  }
  return line;
}

/// Plays whole stages through the app as a player would, on blank folders of its own.
class StagePlay : public GameTest {
 protected:
  /// A first start on blank folders.
  void BeginAfresh(const std::string& contentFolder = app::ShippedContentFolder()) {
    Quit();
    TakeErrors();
    folder.emplace();
    options.contentFolder = contentFolder;
    options.dataFolder = folder->path + "/data";
    options.cacheFolder = folder->path + "/cache";
    options.firstScene.clear();
  }

  /// The stage's flags, items and trays of pieces as they are saved.
  static std::string Progress(const std::string& stage) {
    std::string progress =
        SaveData::GetString(stage) + " " + SaveData::GetString(stage + "_ItemData");
    for (const std::string& key : SaveData::Keys()) {
      if (key.starts_with(stage + "_Sort_")) progress += " " + key + "=" + SaveData::GetString(key);
    }
    return progress;
  }

  static std::string Crown(const std::string& stage) {
    return SaveData::GetString(stage + "_Crown");
  }

  /// Even while it fades in.
  bool GuideIsUp() const {
    return std::ranges::any_of(
        std::array{"Guide/Goal", "Guide/Pages", "Guide/MiniGameGuide", "Guide/Wanted"},
        [this](const char* guide) {
          try {
            return Object(guide)->IsActive();
          } catch (const replay::Failure&) {
            return false;
          }
        });
  }

  /// In the stage's game scene at rest, with no guide or panel open: where play can be taken up.
  bool IsFree(const std::string& stage) {
    return Scene() == stage + "_GameScene" && Room::instance && IsIdle() && !GuideIsUp() &&
           !CanTap("CloseButton");
  }

  /// As a player goes back to the stage after a restart, from whichever scene the app starts in.
  void ReturnToTheStage(const std::string& stage) {
    const std::string game = stage + "_GameScene";
    constexpr std::array kOnTheWay{"AdLayer/ConsentForm/Panel/Accept",
                                   "NewsDialog/Decline",
                                   "StartDialog/Start",
                                   "Download",
                                   "CloseSpot",
                                   "TapStart",
                                   "GoalButton",
                                   "SkipGuide",
                                   "WantedButton"};
    // Looking for every button at every frame would take longer than the walkthrough.
    constexpr float kGlance = 0.1f;
    for (float waited = 0; waited < replay::kPatienceSeconds; waited += kGlance) {
      if (Scene() == game && IsIdle() && !GuideIsUp()) return;
      if (const auto button = std::ranges::find_if(kOnTheWay, [this](auto b) { return CanTap(b); });
          button != kOnTheWay.end()) {
        Tap(*button);
      } else if (Scene() == "SelectScene" && !IsShown("StartDialog") &&
                 CanTap("Entries/" + stage)) {
        Tap("Entries/" + stage);
      } else {
        Wait(kGlance);
      }
    }
    throw replay::Failure("the way back into " + game + " is blocked");
  }

  std::optional<support::ScratchFolder> folder;
};

}  // namespace game
