#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>

#include "core/fade_manager.h"
#include "core/obstruct.h"
#include "engine/base/random.h"
#include "engine/ui/pointer_events.h"
#include "faults/walkthroughs.h"
#include "replay/aim.h"
#include "replay/lookup.h"
#include "replay/script_line.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

using engine::Vec2;

/// LATCHKEY_MONKEY_ACTIONS=100000 for a long run; LATCHKEY_MONKEY_SEED picks another one.
int FromTheEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

/// Longer than any animation that locks the input on purpose.
constexpr float kLongestLock = 10;
constexpr int kRecentActions = 40;

/// Random taps, drags, waits, pauses, restarts, crashes and changes of scene, through every scene
/// of the test stages and the game scenes of the shipped ones. None may crash the app, log an error
/// or leave the input locked.
class Monkey : public GameTest {
 protected:
  Monkey() : random(FromTheEnvironment("LATCHKEY_MONKEY_SEED", 1)) {
    seed = FromTheEnvironment("LATCHKEY_MONKEY_SEED", 1);
    testContent = options.contentFolder;
    walkthrough = AllWalkthroughs(testContent).front();
    lines = replay::SplitScript(walkthrough.script, walkthrough.stage);
    for (const Walkthrough& stage : ShippedWalkthroughs()) shipped.push_back(stage.stage);
  }

  Vec2 AnyPoint() {
    return {random.Between(-kScreenWidth / 2, kScreenWidth / 2),
            random.Between(-kScreenHeight / 2, kScreenHeight / 2)};
  }

  /// Somewhere that takes a tap, as often as there is one to find; else anywhere.
  Vec2 LikelyPoint() {
    replay::Objects targets = replay::AllObjects();
    std::erase_if(targets, [](const auto& object) {
      return !object->IsActive() || !object->template Get<engine::PointerTarget>();
    });
    for (int tries = 0; tries < 6 && !targets.empty(); ++tries) {
      const auto& target = targets[random.Below(static_cast<int>(targets.size()))];
      if (const auto point = replay::AimAt(*target)) return *point;
    }
    return AnyPoint();
  }

  /// Steps as the player waits, and fails if the input lock stays up all that long.
  void Watch(float seconds) {
    for (float waited = 0; waited < seconds; waited += replay::kFrameSeconds) {
      Step();
      ++framesIn[Scene()];
      const bool locked = (Obstruct::instance && Obstruct::instance->IsUp()) ||
                          FadeManager::IsFadingIn() || FadeManager::IsFadingOut();
      lockedFor = locked ? lockedFor + replay::kFrameSeconds : 0;
      if (lockedFor > kLongestLock) {
        throw replay::Failure(fmt::format("the input has been locked for {}s", kLongestLock));
      }
    }
  }

  /// A scene as a player comes to it: the select scene, a title or a game scene straight away, or
  /// a new player who has played the walkthrough up to some line, to reach a clear scene or a
  /// mini-game.
  void ChangeScene() {
    const std::array<std::string, 5> scenes{"", "Attic_TitleScene", "Concert_TitleScene",
                                            "Attic_GameScene", "BroomCloset_GameScene"};
    const int choice = random.Below(3);
    if (choice < 2) {
      const bool inShipped = choice == 1 && !shipped.empty();
      const std::string scene =
          inShipped ? shipped[random.Below(static_cast<int>(shipped.size()))] + "_GameScene"
                    : scenes[random.Below(scenes.size())];
      Note(fmt::format("start {}{}", scene, inShipped ? " of the shipped content" : ""));
      options.contentFolder = inShipped ? app::ShippedContentFolder() : testContent;
      StartIn(scene);
      return;
    }
    options.contentFolder = testContent;
    const int upTo = 1 + random.Below(static_cast<int>(lines.size()) - 1);
    Note(fmt::format("a new player, up to {}", lines[upTo - 1].place));
    Quit();
    folder.emplace();
    options.dataFolder = folder->path + "/data";
    options.cacheFolder = folder->path + "/cache";
    options.firstScene.clear();
    for (int i = 0; i < upTo; ++i) {
      std::string line;
      for (const auto& word : lines[i].words) line += '"' + word + "\" ";
      Play(line);
    }
  }

  void Act() {
    if (!IsRunning()) {
      Note("start");
      Start();
    }
    const int roll = random.Below(1000);
    if (roll < 400) {
      const Vec2 point = LikelyPoint();
      Note(fmt::format("tap {}", replay::AsPixel(point)));
      TapAt(point);
    } else if (roll < 600) {
      const Vec2 point = AnyPoint();
      Note(fmt::format("tap {}", replay::AsPixel(point)));
      TapAt(point);
    } else if (roll < 750) {
      std::vector<Vec2> points{LikelyPoint()};
      for (int more = random.Below(3) + 1; more > 0; --more) points.push_back(AnyPoint());
      std::string words = "drag";
      for (const Vec2 point : points) words += " " + replay::AsPixel(point);
      Note(words);
      DragAlong(points);
    } else if (roll < 950) {
      const float seconds = random.Between(0, 3);
      Note(fmt::format("wait {:.2f}", seconds));
      Watch(seconds);
      return;
    } else if (roll < 970) {
      Note("pause");
      PauseAndResume();
    } else if (roll < 980) {
      Note("restart");
      Restart();
    } else if (roll < 990) {
      Note("crash");
      Crash();
      Start();
    } else {
      ChangeScene();
    }
    Watch(random.Between(0, 0.5f));
  }

  void Note(std::string action) {
    recent.push_back(std::move(action));
    if (recent.size() > kRecentActions) recent.pop_front();
  }

  std::string Recent() const {
    std::string text;
    for (const std::string& action : recent) text += "\n  " + action;
    return text;
  }

  engine::Random random;
  std::string testContent;
  std::vector<std::string> shipped;
  Walkthrough walkthrough;
  std::vector<replay::ScriptLine> lines;
  std::optional<support::ScratchFolder> folder;
  std::deque<std::string> recent;
  float lockedFor = 0;
  std::map<std::string, int> framesIn;
};

TEST_F(Monkey, NeverCrashesLogsAnErrorOrLeavesTheInputLocked) {
  const int actions = FromTheEnvironment("LATCHKEY_MONKEY_ACTIONS", 3000);
  const auto began = std::chrono::steady_clock::now();
  for (int action = 0; action < actions; ++action) {
    try {
      Act();
      if (!Errors().empty()) throw replay::Failure("an error was logged");
    } catch (const std::exception& failure) {
      std::string errors;
      for (const std::string& error : Errors()) errors += "\n  logged: " + error;
      TakeErrors();
      FAIL() << "after " << action + 1 << " actions, in " << (IsRunning() ? Scene() : "no scene")
             << ": " << failure.what() << errors << "\nthe last actions:" << Recent();
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  fmt::print("{} actions in {:.1f}s\n", actions, took.count());
  for (const auto& [scene, frames] : framesIn) {
    fmt::print("  {:.0f}s in {}\n", frames * replay::kFrameSeconds, scene);
  }
  EXPECT_TRUE(std::ranges::any_of(shipped, [&](const std::string& stage) {
    return framesIn.contains(stage + "_GameScene");
  })) << "no shipped stage was played";
}

}  // namespace
}  // namespace game
