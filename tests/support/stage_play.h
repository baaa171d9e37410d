#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "core/item_dialog.h"
#include "core/room.h"
#include "core/save_data.h"
#include "engine/scene/world.h"
#include "engine/storage/file_system.h"
#include "engine/ui/scroll_area.h"
#include "pack/stage/stage.h"
#include "platform/pixels.h"
#include "replay/script_line.h"
#include "replay/survey.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"

// A target that includes this defines LATCHKEY_STAGES, the source tree's folder of stages.

namespace game {

/// A stage played from the entry to its gold crown, as a replay script.
struct Walkthrough {
  /// What the game calls the stage: in its scenes' names, its entry in the list and its saves.
  std::string stage;
  std::string contentFolder;
  std::string script;
  /// Where its files are; it names the stage's test cases.
  std::string folder = stage;

  friend void PrintTo(const Walkthrough& walkthrough, std::ostream* out) {
    *out << walkthrough.folder;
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
    const std::string folder = stage.filename();
    all.push_back({pack::StageKey(pack::LabelIn(stage), folder), app::ShippedContentFolder(),
                   engine::Disk().Read(stage / "walkthrough.txt").value_or(""), folder});
  }
  return all;
}

/// The folders of the stages that ship a walkthrough, for a test with a case a stage.
inline std::vector<std::string> ShippedStages() {
  std::vector<std::string> stages;
  for (const Walkthrough& walkthrough : ShippedWalkthroughs()) stages.push_back(walkthrough.folder);
  return stages;
}

/// The stage's name as a test case's name.
inline std::string StageName(const testing::TestParamInfo<std::string>& stage) {
  return stage.param;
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

/// The lines cut into the player's single actions: a tap of several targets into a tap of each,
/// a press of several buttons into a press of each, as a save may come between them.
inline std::vector<replay::ScriptLine> SingleActions(const std::vector<replay::ScriptLine>& lines) {
  std::vector<replay::ScriptLine> steps;
  for (const auto& line : lines) {
    const replay::Words& words = line.words;
    if (words.size() > 2 && words[0] == "tap") {
      for (std::size_t i = 1; i < words.size(); ++i) {
        steps.push_back({line.place, {"tap", words[i]}});
      }
    } else if (words.size() == 3 && words[0] == "press") {
      for (const char button : words[2]) {
        steps.push_back({line.place, {"press", words[1], std::string(1, button)}});
      }
    } else {
      steps.push_back(line);
    }
  }
  return steps;
}

/// A view as the player sees it at rest: a few pictures of the screen a moment apart, so that what
/// moves by itself (a flame, a turning vane) can be told from what a step has changed.
struct Look {
  std::vector<platform::Pixels> frames;

  /// How many pixels of the view, leaving out the HUD's buttons, differ in every picture of this
  /// look from every picture of the other. `steadyOnly` counts only pixels that hold still in
  /// both looks, as pixels changed by a step do and those of a loop seldom do.
  int PixelsChangedIn(const Look& after, bool steadyOnly) const {
    // The window of the views on the screen, and the HUD's round buttons at its top corners.
    constexpr int kTop = 100, kBottom = 1100, kButtonsBottom = 210, kLeftButtons = 220,
                  kRightButtons = 630;
    constexpr int kTolerance = 8;
    const auto differ = [](std::uint32_t a, std::uint32_t b) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xff);
        const int cb = static_cast<int>((b >> shift) & 0xff);
        if (std::abs(ca - cb) > kTolerance) return true;
      }
      return false;
    };
    const auto steady = [&](const Look& look, std::size_t at) {
      return std::ranges::none_of(look.frames, [&](const platform::Pixels& frame) {
        return differ(frame.argb[at], look.frames.front().argb[at]);
      });
    };
    if (frames.empty() || after.frames.empty()) return 0;
    const int width = frames.front().width;
    const int bottom = std::min(kBottom, frames.front().height);
    int changed = 0;
    for (int y = kTop; y < bottom; ++y) {
      for (int x = 0; x < width; ++x) {
        if (y < kButtonsBottom && (x < kLeftButtons || x >= kRightButtons)) continue;
        const auto at = static_cast<std::size_t>(y * width + x);
        if (steadyOnly && !(steady(*this, at) && steady(after, at))) continue;
        const bool everyPairDiffers = std::ranges::all_of(frames, [&](const auto& before) {
          return std::ranges::all_of(
              after.frames, [&](const auto& now) { return differ(before.argb[at], now.argb[at]); });
        });
        changed += everyPairDiffers ? 1 : 0;
      }
    }
    return changed;
  }
};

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
    // A stage played on its own before must not make the next one a build of it alone.
    options.soloStage.clear();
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
  /// Before the first start (a script may begin with options for it) there is no scene at all.
  bool IsFree(const std::string& stage) {
    return engine::World::Exists() && Scene() == stage + "_GameScene" && Room::instance &&
           IsIdle() && !GuideIsUp() && !CanTap("CloseButton");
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
      } else if (Scene() == "SelectScene" && IsShown("Entries/" + stage)) {
        // The list may be longer than the screen: scroll to the stage, as a player does.
        SceneObject& entry = *Object("Entries/" + stage);
        if (const auto list = entry.Parent()->Nearest<engine::ScrollArea>()) list->Reveal(entry);
        Wait(kGlance);
      } else {
        Wait(kGlance);
      }
    }
    std::string seen;
    for (const auto& target : replay::Tappables()) seen += " " + target->Path();
    throw replay::Failure("the way back into " + game + " is blocked in " + Scene() +
                          ", where these can be tapped:" + seen);
  }

  /// The view at rest, with whatever the player had opened closed again. The player is left there.
  Look LookAt(const std::string& view) {
    for (const auto& open : Room::instance->activeList) Room::instance->Restore(*open);
    Room::instance->Warp(view);
    WaitUntilIdle();
    return LookHere();
  }

  /// Where the player stands, as it is.
  Look LookHere() {
    constexpr int kFrames = 3;
    constexpr float kSettleSeconds = 0.3f, kApartSeconds = 0.3f;
    Wait(kSettleSeconds);
    Look look;
    for (int frame = 0; frame < kFrames; ++frame) {
      if (frame > 0) Wait(kApartSeconds);
      look.frames.push_back(Picture());
    }
    return look;
  }

  std::optional<support::ScratchFolder> folder;
};

}  // namespace game
