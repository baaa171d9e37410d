#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>

#include "core/item_dialog.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "puzzles/answer.h"
#include "replay/survey.h"
#include "support/stage_play.h"

namespace game {
namespace {

/// Every stage that ships a walkthrough is played by it to the gold crown: straight through, and
/// again with the app restarted wherever a step has just been done and the player is free. Each
/// stage is a case of its own, so that the stages are played side by side.
class Walkthroughs : public StagePlay, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    shipped = ShippedWalkthroughs();
    const auto found = std::ranges::find(shipped, GetParam(), &Walkthrough::folder);
    ASSERT_NE(found, shipped.end()) << GetParam() << " has no walkthrough";
    walkthrough = *found;
  }

  /// Quits and goes back in as a player would, to the view that was left.
  void Restart(const std::string& stage) {
    const std::string view = View();
    Quit();
    Start();
    ReturnToTheStage(stage);
    if (View() != view) Room::instance->Warp(view);
    // A view that a warp brings up lets taps through only once it has faded in.
    Play("wait 0.5; expect view " + view);
  }

  /// Plays the stage afresh to its crown.
  void PlayToTheCrown(const std::function<void(const Walkthrough&)>& play) {
    BeginAfresh();
    try {
      play(walkthrough);
    } catch (const replay::Failure& failure) {
      FAIL() << failure.what();
    }
    EXPECT_EQ(Crown(walkthrough.stage), "Gold");
  }

  std::vector<Walkthrough> shipped;
  Walkthrough walkthrough;
};

TEST_P(Walkthroughs, ReachTheGoldCrown) {
  PlayToTheCrown([this](const Walkthrough& walkthrough) { Play(walkthrough.script); });
}

TEST_P(Walkthroughs, ReachItThroughARestartAfterEveryStep) {
  PlayToTheCrown([this](const Walkthrough& walkthrough) {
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

/// An update that changes a stage's steps must not strand those who have played part of it. Half
/// way through, the save is made to look as if an older version had written it: its table stops
/// where the player stands, runs in the other order and holds a step that the stage has lost.
TEST_P(Walkthroughs, CarryAnOlderSaveThroughAChangedStepTable) {
  PlayToTheCrown([this](const Walkthrough& walkthrough) {
    const std::string& stage = walkthrough.stage;
    const auto lines = replay::SplitScript(walkthrough.script, stage);
    bool changed = false;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      SCOPED_TRACE(lines[line].place);
      Play(Quoted(lines[line].words));
      if (changed || line < lines.size() / 2 || !IsFree(stage)) continue;

      NewFlags older{{{0}}};
      for (const NewFlag& flag : std::views::reverse(SaveManager::instance->newFlags.newFlags)) {
        if (flag.enable) older.newFlags.push_back(flag);
      }
      ASSERT_GT(older.newFlags.size(), 2u) << "half way, something is done";
      older.newFlags.push_back({-7, true});
      SaveData::SetClass(stage, older);
      SaveData::Save();
      Restart(stage);
      changed = true;
    }
    EXPECT_TRUE(changed) << "no place to take the game up again";
  });
}

/// Wherever a step has just been done, the hints of the next one all open and zoom.
TEST_P(Walkthroughs, ShowEveryHintOfEveryStepOnTheWay) {
  PlayToTheCrown([this](const Walkthrough& walkthrough) {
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

/// A step done in a close-up, the wall that the close-up belongs to, and the line that did it.
struct CloseUpStep {
  std::string step, closeUp, wall;
  std::size_t line = 0;
};

/// Whatever a step changes in a close-up shows on its wall too, unless the stage says why it is too
/// small to be seen from there. The walkthrough is played once to learn where each step is done,
/// and again to look at those close-ups and their walls, wherever a step has just been done and
/// the player is free, with nothing left open. The close-up is also seen as the player leaves it
/// after the step, with what they opened still open: a drawer that has been emptied shows so on
/// the wall, as it stays so in the close-up.
class ChangesOnWalls : public Walkthroughs {
 protected:
  /// Fewer changed pixels than this are no change that a player would see.
  static constexpr int kSeenPixels = 20;

  bool IsInGame(const std::string& stage) {
    return IsRunning() && Scene() == GameSceneOf(stage) && Room::instance;
  }

  /// By the line that each group starts at: the steps done in close-ups until the next group,
  /// which starts where a step has just been done and the player is free. Each line is played
  /// action by action, to learn where each step is done.
  std::map<std::size_t, std::vector<CloseUpStep>> StepsInCloseUps(
      const std::string& stage, const std::vector<replay::ScriptLine>& lines) {
    std::map<std::size_t, std::vector<CloseUpStep>> groups;
    std::optional<std::size_t> group;
    std::string progress;
    std::vector<std::string> steps;
    std::set<std::string> done;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i].place);
      if (IsRunning() && IsFree(stage) && (!group || Progress(stage) != progress)) {
        group = i;
        groups[i];
        progress = Progress(stage);
        if (steps.empty()) steps = Steps();
      }
      for (const auto& action : SingleActions({lines[i]})) {
        CloseUpStep where;
        const bool inGame = IsInGame(stage);
        const auto& chain = inGame ? Room::instance->activeList : List<Ref<SceneObject>>();
        if (chain.Count() > 1 && !(ItemDialog::instance && ItemDialog::instance->IsOpen())) {
          where = {"", View(), chain.front()->name, i};
        }
        Play(Quoted(action.words));
        if (!group || !IsInGame(stage)) continue;
        for (const std::string& step : steps) {
          if (done.contains(step) || !IsDone(step)) continue;
          done.insert(step);
          where.step = step;
          if (!where.closeUp.empty()) groups[*group].push_back(where);
        }
      }
    }
    return groups;
  }

  /// The close-up and the wall of each step, as they look now, taken once each.
  void LookAtAll(const std::vector<CloseUpStep>& steps, std::map<std::string, Look>& looks) {
    for (const CloseUpStep& step : steps) {
      for (const std::string& view : {step.closeUp, step.wall}) {
        if (looks.contains(view)) continue;
        looks.emplace(view, LookAt(view));
        Keep(view);
      }
    }
  }

  /// With LATCHKEY_WALL_SHOTS naming a folder, each look is kept there as a picture too, so that
  /// a person can see every close-up and wall after each of the steps done there.
  void Keep(const std::string& view) {
    const char* folder = std::getenv("LATCHKEY_WALL_SHOTS");
    if (folder == nullptr) return;
    Screenshot(fmt::format("{}/{}-{:03}-{}.png", folder, GetParam(), ++kept, view));
  }
  int kept = 0;

  void Judge(const CloseUpStep& step, const std::map<std::string, Look>& before,
             const std::map<std::string, Look>& after, const std::set<std::string>& unseen) {
    const auto left = leftAsItWas.find(step.step);
    const Look& closeUp = left != leftAsItWas.end() ? left->second : after.at(step.closeUp);
    const int inCloseUp = before.at(step.closeUp).PixelsChangedIn(closeUp, true);
    if (inCloseUp < kSeenPixels) return;
    if (unseen.contains(step.step)) {
      const int onWall = before.at(step.wall).PixelsChangedIn(after.at(step.wall), true);
      EXPECT_LT(onWall, kSeenPixels)
          << step.step << " says its change is too small to see from wall " << step.wall
          << ", and changes " << onWall << " pixels there";
    } else {
      const int onWall = before.at(step.wall).PixelsChangedIn(after.at(step.wall), false);
      EXPECT_GE(onWall, kSeenPixels)
          << step.step << " changes " << inCloseUp << " pixels of close-up " << step.closeUp
          << " and leaves its wall " << step.wall << " as it was";
    }
  }

  /// By step, the close-up as the line that did the step left it.
  std::map<std::string, Look> leftAsItWas;
};

TEST_P(ChangesOnWalls, ShowOnTheWallOfTheCloseUpWhereTheyWereMade) {
  const auto walkthrough = std::ranges::find(shipped, GetParam(), &Walkthrough::folder);
  ASSERT_NE(walkthrough, shipped.end());
  const std::string stage = walkthrough->stage;
  const auto lines = replay::SplitScript(walkthrough->script, stage);
  try {
    BeginAfresh();
    const auto groups = StepsInCloseUps(stage, lines);
    BeginAfresh();
    std::set<std::string> unseen;
    std::vector<CloseUpStep> pending;
    std::map<std::string, Look> before;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i].place);
      if (const auto group = groups.find(i); group != groups.end()) {
        if (!IsFree(stage)) throw replay::Failure("the walkthrough took another way this time");
        if (unseen.empty()) {
          for (std::string& step : StepsUnseenOnWall()) unseen.insert(std::move(step));
        }
        std::map<std::string, Look> now;
        if (!pending.empty() || !group->second.empty()) {
          const std::string here = View();
          LookAtAll(pending, now);
          LookAtAll(group->second, now);
          Room::instance->Warp(here);
          Play("wait 0.5; expect view " + here);
        }
        for (const CloseUpStep& step : pending) Judge(step, before, now, unseen);
        pending = group->second;
        before = std::move(now);
        leftAsItWas.clear();
      }
      Play(Quoted(lines[i].words));
      for (const CloseUpStep& step : pending) {
        if (step.line != i || !IsInGame(stage) || !IsFree(stage) || View() != step.closeUp)
          continue;
        leftAsItWas.emplace(step.step, LookHere());
      }
    }
  } catch (const replay::Failure& failure) {
    FAIL() << failure.what();
  }
  EXPECT_EQ(Crown(stage), "Gold");
}

INSTANTIATE_TEST_SUITE_P(Shipped, Walkthroughs, testing::ValuesIn(ShippedStages()), StageName);
INSTANTIATE_TEST_SUITE_P(Shipped, ChangesOnWalls, testing::ValuesIn(ShippedStages()), StageName);

/// What a walkthrough gives away: the puzzles' answers, what each item is used on, and the lines
/// that are drawn.
struct Answers {
  struct Press {
    std::string puzzle;
    std::string buttons;
    /// What the walkthrough holds up to it, if anything.
    std::string item;
  };
  std::vector<Press> presses;
  std::multimap<std::string, std::string> uses;
  std::vector<replay::Words> drags;

  explicit Answers(const std::vector<replay::ScriptLine>& lines) {
    std::string held;
    for (const auto& [place, words] : lines) {
      if (words.size() == 2 && words[0] == "select") held = words[1];
      if (words.size() == 3 && words[0] == "press") {
        presses.push_back({words[1], words[2], held});
        held.clear();
      }
      if (words.size() == 3 && words[0] == "use") uses.emplace(words[1], words[2]);
      if (words.size() > 2 && words[0] == "drag") drags.push_back(words);
    }
  }
};

/// How many seeds each stage is explored with: LATCHKEY_EXPLORER_SEEDS, or a couple.
int SeedsToExplore() {
  const char* chosen = std::getenv("LATCHKEY_EXPLORER_SEEDS");
  return chosen && std::atoi(chosen) > 0 ? std::atoi(chosen) : 2;
}

/// A player who knows the answers but not the way: from wherever they stand they tap whatever can
/// be tapped, use what they hold, and enter the answers of the puzzles in view, all in a seeded
/// random order. Only the ways into a stage and into its mini-game are the walkthrough's.
class Explorers : public Walkthroughs {
 protected:
  /// A stage that has made no progress in so many actions has a dead end.
  static constexpr int kPatience = 2000;
  static constexpr std::size_t kActionsShown = 20;
  /// Between actions, once the game is idle: enough for a timer to run out over a few hundred.
  static constexpr int kFramesBetweenActions = 4;
  /// How often the explorer does anything at all, tried or not, such as the second of two taps.
  static constexpr double kAnythingOdds = 0.2;

  /// The walkthrough's lines from the given one on, until the player is free in the game scene.
  std::size_t FollowUntilFree(std::size_t line) {
    while (line < lines.size() && !(IsRunning() && IsFree(stage)))
      Play(Quoted(lines[line++].words));
    return line;
  }

  /// The puzzle that the target is a button of, if any.
  static engine::Ref<Answer> PuzzleOf(engine::SceneObject& target) {
    const auto puzzle = target.Nearest<Answer>();
    const auto isTarget = [&](const auto& button) { return button == &target; };
    return puzzle && std::ranges::any_of(puzzle->Buttons(), isTarget) ? puzzle : nullptr;
  }

  /// What can be tapped in the game, rather than the menus, the camera, the hints and the
  /// inventory, which is for using and inspecting. A dial that is turned at random no longer takes
  /// the answer from where it was, so the buttons of puzzles are left to their answers: those
  /// puzzles are gathered in `pressable`.
  replay::Objects Targets(std::set<const Answer*>& pressable) {
    replay::Objects targets = replay::Tappables();
    std::erase_if(targets, [&](const auto& target) {
      if (const auto puzzle = PuzzleOf(*target)) {
        pressable.insert(puzzle.Get());
        return true;
      }
      return IsUnder(*target, kHintRoot) || IsUnder(*target, kScreenShotRoot) ||
             IsUnder(*target, kSideMenuRoot) || target->Path().starts_with("CanvasGame/ItemBox");
    });
    return targets;
  }

  /// Something to do where the explorer stands, and how it is written in the last actions.
  struct Choice {
    enum Kind { kTap, kKnownUse, kAnyUse, kLook, kAnswer, kDrawing, kKinds };
    Kind kind;
    std::string action;
    std::function<void()> run;
  };

  std::vector<Choice> Choices() {
    std::vector<Choice> choices;
    std::set<const Answer*> pressable;
    const replay::Objects targets = Targets(pressable);
    for (const auto& target : targets) {
      choices.push_back(
          {Choice::kTap, "tap " + target->Path(), [this, target] { TapInTurn(*target); }});
    }
    for (const std::string& item : Items()) {
      const auto [first, last] = answers->uses.equal_range(item);
      for (auto use = first; use != last; ++use) {
        if (!CanTap(use->second)) continue;
        choices.push_back({Choice::kKnownUse, "use " + item + " " + use->second,
                           [this, item, object = use->second] {
                             Select(item);
                             TapInTurn(*Target(object));
                           }});
      }
      for (const auto& target : targets) {
        choices.push_back(
            {Choice::kAnyUse, "use " + item + " " + target->Path(), [this, item, target] {
               Select(item);
               TapInTurn(*target);
             }});
      }
      choices.push_back({Choice::kLook, "inspect " + item, [this, item] { Inspect(item); }});
    }
    for (const auto& [puzzle, buttons, item] : answers->presses) {
      if (!pressable.contains(Puzzle(puzzle).Get())) continue;
      choices.push_back({Choice::kAnswer,
                         "press " + puzzle + " " + buttons + (item.empty() ? "" : " with " + item),
                         [this, puzzle, buttons, item] {
                           if (std::ranges::count(Items(), item) > 0) Select(item);
                           Press(puzzle, buttons);
                         }});
    }
    for (const auto& drag : answers->drags) {
      if (CanTap(drag[1])) {
        choices.push_back(
            {Choice::kDrawing, Quoted(drag), [this, line = Quoted(drag)] { Play(line); }});
      }
    }
    return choices;
  }

  /// Mostly something not yet tried since the last step was done. Taps, uses and answers come up
  /// more often than a look at an item, whatever the number of each.
  const Choice* Choose(const std::vector<Choice>& choices) {
    static constexpr std::array<double, Choice::kKinds> kOdds{3, 1, 1, 1, 2, 2};
    std::vector<const Choice*> pool;
    for (const Choice& choice : choices) {
      if (!tried.contains(choice.action)) pool.push_back(&choice);
    }
    if (pool.empty() || std::bernoulli_distribution(kAnythingOdds)(random)) {
      pool.clear();
      for (const Choice& choice : choices) pool.push_back(&choice);
    }
    if (pool.empty()) return nullptr;
    std::array<int, Choice::kKinds> ofKind{};
    for (const Choice* choice : pool) ++ofKind[choice->kind];
    std::vector<double> weights;
    for (const Choice* choice : pool) weights.push_back(kOdds[choice->kind] / ofKind[choice->kind]);
    return pool[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
  }

  void Act() {
    // What an action opens may slide or fade in; it is tapped wherever it has got to.
    WaitUntilIdle();
    Step(kFramesBetweenActions);
    // The last step may have led out of the game meanwhile.
    if (Scene() != GameSceneOf(stage)) return Log("wait in " + Scene());
    const std::vector<Choice> choices = Choices();
    const Choice* choice = Choose(choices);
    if (!choice) return Log("nothing to do");
    Log(choice->action);
    tried.insert(choice->action);
    try {
      choice->run();
    } catch (const replay::Failure& failure) {
      // What cannot be done at this moment is only a try that came to nothing.
      if (!Errors().empty()) throw;
      actions.back() += std::string(" (") + failure.what() + ")";
    }
  }

  void Log(std::string action) {
    actions.push_back(std::move(action));
    if (actions.size() > kActionsShown) actions.pop_front();
  }

  /// Acts until the scene comes up, and fails if a while goes by without progress or an error is
  /// logged.
  void ExploreUntil(const std::string& scene) {
    std::string progress;
    for (int idle = 0; Scene() != scene; ++idle) {
      if (const std::string now = Scene() + " " + Progress(stage); now != progress) {
        progress = now;
        tried.clear();
        idle = 0;
      }
      if (idle > kPatience) throw replay::Failure("no progress in a while");
      Act();
      ++count;
      if (!Errors().empty()) throw replay::Failure("an error was logged: " + Errors().front());
    }
    WaitForScene(scene);
  }

  /// From the select scene to the clear scene, and again through the mini-game to the gold crown.
  void Explore(unsigned seed) {
    BeginAfresh();
    random.seed(seed);
    actions.clear();
    count = 0;
    const auto cleared = std::ranges::find(
        lines, replay::Words{"wait", "scene", ClearSceneOf(stage)}, &replay::ScriptLine::words);
    if (cleared == lines.end()) throw replay::Failure("the walkthrough never clears the stage");
    FollowUntilFree(0);
    ExploreUntil(ClearSceneOf(stage));
    // The clear scene may put up an ad first.
    WaitUntil(
        [this] {
          if (CanTap("CloseSpot")) Tap("CloseSpot");
          return !IsShown("AdLayer/Spot") && IsIdle();
        },
        "the ad to go");
    FollowUntilFree(cleared - lines.begin() + 1);
    ExploreUntil(ClearSceneOf(stage));
  }

  std::string stage;
  std::vector<replay::ScriptLine> lines;
  std::optional<Answers> answers;
  std::mt19937 random;
  std::deque<std::string> actions;
  /// What has been tried since the last step was done.
  std::set<std::string> tried;
  int count = 0;
};

TEST_P(Explorers, ReachBothEndingsInAnyOrder) {
  const auto walkthrough = std::ranges::find(shipped, GetParam(), &Walkthrough::folder);
  ASSERT_NE(walkthrough, shipped.end());
  stage = walkthrough->stage;
  lines = replay::SplitScript(walkthrough->script, stage);
  answers.emplace(lines);
  for (unsigned seed = 1; seed <= static_cast<unsigned>(SeedsToExplore()); ++seed) {
    try {
      Explore(seed);
      EXPECT_EQ(Crown(stage), "Gold") << "with seed " << seed;
    } catch (const replay::Failure& failure) {
      ADD_FAILURE() << stage << " with seed " << seed << " after " << count << " actions, in "
                    << Scene() << " view " << View() << " holding "
                    << testing::PrintToString(Items()) << ": " << failure.what()
                    << "\nSaved: " << Progress(stage) << "\nThe last actions:\n  "
                    << fmt::format("{}", fmt::join(actions, "\n  "));
      TakeErrors();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Explorers, testing::ValuesIn(ShippedStages()), StageName);

}  // namespace
}  // namespace game
