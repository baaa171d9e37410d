#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/options.h"
#include "core/room.h"
#include "core/save_data.h"
#include "engine/storage/file_system.h"
#include "replay/script_line.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct Walkthrough {
  std::string stage;
  std::string script;
};

/// The walkthroughs beside the stages of the source tree, which holds the build that runs this.
std::vector<Walkthrough> ShippedWalkthroughs() {
  fs::path tree = fs::read_symlink("/proc/self/exe").parent_path();
  while (!fs::exists(tree / "content/stages") && tree != tree.root_path())
    tree = tree.parent_path();
  std::vector<fs::path> stages;
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(tree / "content/stages", none)) {
    if (fs::exists(entry.path() / "walkthrough.txt")) stages.push_back(entry.path());
  }
  std::ranges::sort(stages);
  std::vector<Walkthrough> all;
  for (const fs::path& stage : stages) {
    all.push_back({stage.filename(), engine::Disk().Read(stage / "walkthrough.txt").value_or("")});
  }
  return all;
}

std::string Quoted(const replay::Words& words) {
  std::string line;
  for (const auto& word : words) {
    line += word.find(' ') == std::string::npos ? word : '"' + word + '"';
    line += ' ';
  }
  return line;
}

/// Every stage that ships a walkthrough is played by it to the gold crown: straight through, and
/// again with the app restarted wherever a step has just been done and the player is free.
class Walkthroughs : public GameTest {
 protected:
  void SetUp() override {
    shipped = ShippedWalkthroughs();
    ASSERT_FALSE(shipped.empty()) << "no stage has a walkthrough";
  }

  void BeginAfresh() {
    Quit();
    folder.emplace();
    options.contentFolder = app::ShippedContentFolder();
    options.dataFolder = folder->path + "/data";
    options.cacheFolder = folder->path + "/cache";
    options.firstScene.clear();
  }

  std::string Progress(const std::string& stage) const {
    return SaveData::GetString(stage) + " " + SaveData::GetString(stage + "_ItemData");
  }

  std::string Crown(const std::string& stage) const {
    return SaveData::GetString(stage + "_Crown");
  }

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

  /// In the stage's game scene with nothing in the way, where a restart can pick up.
  bool IsFree(const std::string& stage) {
    return Scene() == stage + "_GameScene" && Room::instance && IsIdle() && !GuideIsUp() &&
           !CanTap("CloseButton");
  }

  /// Quits and goes back in as a player would, to the view that was left.
  void Restart(const std::string& stage) {
    const std::string view = View();
    Quit();
    Start();
    constexpr std::array kOnTheWay{"AdLayer/ConsentForm/Panel/Accept",
                                   "NewsDialog/Decline",
                                   "StartDialog/Start",
                                   "Download",
                                   "CloseSpot",
                                   "TapStart",
                                   "GoalButton",
                                   "SkipGuide",
                                   "WantedButton"};
    WaitUntil(
        [&] {
          if (IsFree(stage)) return true;
          for (const char* button : kOnTheWay) {
            if (CanTap(button)) {
              Tap(button);
              return false;
            }
          }
          if (Scene() == "SelectScene" && !IsShown("StartDialog") && CanTap("Entries/" + stage)) {
            Tap("Entries/" + stage);
          }
          return false;
        },
        "the way back into " + stage);
    if (View() != view) Room::instance->Warp(view);
    // A view that a warp brings up lets taps through only once it has faded in.
    Play("wait 0.5; expect view " + view);
  }

  /// Plays each stage afresh to its crown; one that fails leaves the others to be played.
  void EachStage(const std::function<void(const Walkthrough&)>& play) {
    for (const Walkthrough& walkthrough : shipped) {
      SCOPED_TRACE(walkthrough.stage);
      BeginAfresh();
      try {
        play(walkthrough);
      } catch (const replay::Failure& failure) {
        ADD_FAILURE() << failure.what();
        continue;
      }
      EXPECT_EQ(Crown(walkthrough.stage), "Gold");
    }
  }

  std::optional<support::ScratchFolder> folder;
  std::vector<Walkthrough> shipped;
};

TEST_F(Walkthroughs, ReachTheGoldCrown) {
  EachStage([this](const Walkthrough& walkthrough) { Play(walkthrough.script); });
}

TEST_F(Walkthroughs, ReachItThroughARestartAfterEveryStep) {
  EachStage([this](const Walkthrough& walkthrough) {
    std::optional<std::string> saved;
    int restarts = 0;
    for (const auto& line : replay::SplitScript(walkthrough.script, walkthrough.stage)) {
      SCOPED_TRACE(line.place);
      Play(Quoted(line.words));
      if (!IsFree(walkthrough.stage)) continue;
      const std::string progress = Progress(walkthrough.stage);
      if (!saved) saved = progress;
      if (progress == *saved) continue;
      Restart(walkthrough.stage);
      EXPECT_EQ(Progress(walkthrough.stage), progress) << "the restart lost the step";
      saved = progress;
      ++restarts;
    }
    EXPECT_GT(restarts, 10);
  });
}

/// Wherever a step has just been done, the hints of the next one all open and zoom.
TEST_F(Walkthroughs, ShowEveryHintOfEveryStepOnTheWay) {
  EachStage([this](const Walkthrough& walkthrough) {
    std::optional<std::string> read;
    int steps = 0;
    for (const auto& line : replay::SplitScript(walkthrough.script, walkthrough.stage)) {
      SCOPED_TRACE(line.place);
      Play(Quoted(line.words));
      if (!IsFree(walkthrough.stage) || !CanTap("/Hint/HintButton")) continue;
      const std::string progress = Progress(walkthrough.stage);
      if (progress == read) continue;
      ReadHints();
      ASSERT_THAT(Errors(), testing::IsEmpty()) << "the hints of the step after " << line.place;
      read = progress;
      ++steps;
    }
    EXPECT_GT(steps, 10);
  });
}

}  // namespace
}  // namespace game
