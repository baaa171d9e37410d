#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <tuple>

#include "core/door.h"
#include "core/obstruct.h"
#include "core/room.h"
#include "core/save_data.h"
#include "faults/walkthroughs.h"
#include "replay/script_line.h"
#include "support/faulty_disk.h"

namespace game {
namespace {

using Fault = support::FaultyDisk::Fault;

constexpr float kSettleSeconds = 0.5f;

struct Kind {
  const char* name;
  Fault fault;

  friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
};

/// Where the walkthrough stood as a step began.
struct Standing {
  std::string view;
  /// The stage's flags, items and trays of pieces as they are saved.
  std::string progress;
  /// In the stage's game scene at rest, with no guide or panel open: play can be taken up here.
  bool canResume = false;
  /// The doors open in the view, which a restart finds shut; the player opens them again.
  std::vector<std::string> openDoors;
};

/// Plays each walkthrough once to count its file operations, and then once for each of them with
/// that operation going wrong. After a restart the player may have lost no more than the step
/// under way, and must be able to play the rest of the walkthrough from where the save left them,
/// opening again what they had opened in that view.
class FileFaults : public StagePlay,
                   public testing::WithParamInterface<std::tuple<Walkthrough, Kind>> {
 protected:
  FileFaults() {
    files = &disk;
    startOfTime = Calendar();
  }

  static Fault TheFault() { return std::get<Kind>(GetParam()).fault; }

  /// A first start on blank folders, at the same moment as every other.
  void BeginAfresh(const Walkthrough& walkthrough) {
    StagePlay::BeginAfresh(walkthrough.contentFolder);
    SetCalendar(startOfTime);
  }

  Standing StandingNow(const std::string& stage) {
    if (!IsRunning()) return {};
    if (Scene() != stage + "_GameScene" || !Room::instance) return {"", Progress(stage)};
    std::vector<std::string> openDoors;
    for (const auto& door : Room::instance->CurrentView()->AllInTree<Door>()) {
      const auto& touch =
          door->Object().name == "openclose" ? *door->Object().Parent() : door->Object();
      if (door->open) openDoors.push_back("/" + touch.Path());
    }
    return {View(), Progress(stage), IsFree(stage), openDoors};
  }

  /// Then lets what the step set off come to rest, so that its save lands within it.
  void PlayLine(const replay::ScriptLine& line) {
    try {
      Play(Quoted(line.words));
      if (IsRunning()) WaitUntilIdle();
    } catch (const replay::Failure& failure) {
      throw replay::Failure(line.place + ": " + failure.what());
    }
  }

  /// The standing before each step, and one more for the end.
  std::vector<Standing> PlayCleanly(const Walkthrough& walkthrough,
                                    const std::vector<replay::ScriptLine>& lines) {
    BeginAfresh(walkthrough);
    disk.Arm(Fault::IoError, 0);
    std::vector<Standing> standings;
    for (const auto& line : lines) {
      standings.push_back(StandingNow(walkthrough.stage));
      PlayLine(line);
    }
    standings.push_back(StandingNow(walkthrough.stage));
    return standings;
  }

  /// The operations that the fault can strike, by their numbers.
  std::vector<int> Targets(const std::vector<support::FaultyDisk::Operation>& journal) const {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < journal.size(); ++i) {
      if (journal[i].writes || TheFault() == Fault::IoError || TheFault() == Fault::Death) {
        numbers.push_back(static_cast<int>(i) + 1);
      }
    }
    return numbers;
  }

  /// Plays up to the fault, and answers the step that met it.
  std::optional<std::size_t> PlayIntoTheFault(const std::vector<replay::ScriptLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      try {
        PlayLine(lines[i]);
      } catch (const replay::Failure&) {
        if (!disk.HasStruck()) throw;
      }
      if (disk.HasStruck()) return i;
    }
    return std::nullopt;
  }

  /// After a failure: the rest of the walkthrough, with the disk as it is. What the failure logs
  /// is expected, but no line may fail for any other reason, nor the input stay locked.
  void PlayOn(const std::vector<replay::ScriptLine>& lines, std::size_t struck) {
    for (std::size_t i = struck + 1; i < lines.size(); ++i) {
      TakeErrors();
      try {
        PlayLine(lines[i]);
      } catch (const replay::Failure& failure) {
        if (std::string_view(failure.what()).find("an error was logged") == std::string::npos) {
          ADD_FAILURE() << "playing on: " << failure.what();
          break;
        }
      }
    }
    if (!IsRunning() || !Obstruct::instance) return;
    try {
      WaitUntil([] { return !Obstruct::instance || !Obstruct::instance->IsUp(); },
                "the input lock to lift", 5);
    } catch (const replay::Failure& failure) {
      ADD_FAILURE() << failure.what();
    }
  }

  /// Where the walkthrough first stood with the progress that the save came back with, and play
  /// can be taken up; what was done since without a save is done again from there. Nothing when
  /// the walkthrough never stands so.
  static std::optional<std::size_t> PlaceToResume(const std::vector<Standing>& standings,
                                                  std::size_t reached) {
    for (std::size_t i = 0; i + 1 < standings.size(); ++i) {
      if (standings[i].canResume && standings[i].progress == standings[reached].progress) return i;
    }
    return std::nullopt;
  }

  /// As the player would: by the arrows to the wall, then through the close-ups. What lies off the
  /// walls, in a sub-room, is warped to.
  void GoTo(const std::string& view) {
    if (view.empty()) return;
    for (int turns = 0; turns < 4 && View().front() != view.front(); ++turns) TurnRight();
    for (std::size_t length = 2; length <= view.size(); ++length) {
      const std::string closeUp = view.substr(0, length);
      if (View() != closeUp && CanTap(closeUp)) Tap(closeUp);
      WaitUntilIdle();
    }
    if (View() != view) {
      Room::instance->Warp(view);
      WaitUntilIdle();
    }
    // What a view shows on arrival may take a moment to become tappable.
    Wait(kSettleSeconds);
  }

  void Resume(const std::vector<replay::ScriptLine>& lines, std::size_t from,
              const std::vector<Standing>& standings) {
    GoTo(standings[from].view);
    for (const std::string& door : standings[from].openDoors) {
      if (!Door::Of(*Object(door))->open) Tap(door);
      WaitUntilIdle();
    }
    for (std::size_t i = from; i < lines.size(); ++i) PlayLine(lines[i]);
  }

  support::FaultyDisk disk;
  engine::DateTime startOfTime;
};

TEST_P(FileFaults, CostAtMostTheStepUnderWay) {
  const Walkthrough& walkthrough = std::get<Walkthrough>(GetParam());
  const auto lines = SingleActions(replay::SplitScript(walkthrough.script, walkthrough.stage));
  const std::vector<Standing> standings = PlayCleanly(walkthrough, lines);
  const std::string crown = SaveData::GetString(walkthrough.stage + "_Crown");
  const auto journal = disk.Journal();
  fmt::print("{}: {} file operations\n", walkthrough.stage, journal.size());

  for (const int number : Targets(journal)) {
    const auto& operation = journal[number - 1];
    SCOPED_TRACE(fmt::format("at {}, {} {}", number, operation.verb, operation.path));
    BeginAfresh(walkthrough);
    disk.Arm(TheFault(), number);
    const auto struck = PlayIntoTheFault(lines);
    if (!struck) {
      ADD_FAILURE() << "the walkthrough took another way, and never came to it";
      continue;
    }
    SCOPED_TRACE(
        fmt::format("under way: {}: {}", lines[*struck].place, Quoted(lines[*struck].words)));

    if (TheFault() == Fault::Death) {
      Crash();
    } else {
      PlayOn(lines, *struck);
      Quit();
    }
    TakeErrors();
    disk.Mend();
    try {
      Start();
      ReturnToTheStage(walkthrough.stage);
    } catch (const replay::Failure& failure) {
      ADD_FAILURE() << "after the restart: " << failure.what();
      continue;
    }
    EXPECT_THAT(Errors(), testing::IsEmpty()) << "on the restart";

    // The save holds no less than the walkthrough had before the step under way.
    const std::string progress = Progress(walkthrough.stage);
    std::size_t reached = *struck;
    while (reached < standings.size() && standings[reached].progress != progress) ++reached;
    if (reached == standings.size()) {
      ADD_FAILURE() << "the save came back as " << progress
                    << "\n  before the step under way: " << standings[*struck].progress;
      continue;
    }
    const auto resume = PlaceToResume(standings, reached);
    if (!resume && SaveData::GetString(walkthrough.stage + "_Crown") != crown) {
      ADD_FAILURE() << "the walkthrough has no step to take up play at with the save's progress: "
                    << progress;
      continue;
    }
    try {
      if (resume) Resume(lines, *resume, standings);
      EXPECT_EQ(SaveData::GetString(walkthrough.stage + "_Crown"), crown);
    } catch (const replay::Failure& failure) {
      ADD_FAILURE() << "on from " << lines[*resume].place << ": " << failure.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, FileFaults,
                         testing::Combine(testing::ValuesIn(AllWalkthroughs(LATCHKEY_CONTENT)),
                                          testing::Values(Kind{"IoError", Fault::IoError},
                                                          Kind{"DiskFull", Fault::DiskFull},
                                                          Kind{"ReadOnly", Fault::ReadOnly},
                                                          Kind{"Death", Fault::Death})),
                         [](const auto& info) {
                           return std::get<Walkthrough>(info.param).folder +
                                  std::get<Kind>(info.param).name;
                         });

}  // namespace
}  // namespace game
