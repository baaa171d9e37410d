// latchkey-bench: how the game fares against the least that SDL can do in the same window.
//
// Each measurement runs in a fresh copy of this program, so that none inherits another's memory,
// caches or compiled shaders, and each runs three times, of which the median counts: the machine
// is shared, and one late frame should not decide a figure. Only a pass through many stages, which
// would take too long three times, runs once.
//
// The busy frame is weighed against the floor's frame drawn by the game's own renderer in the same
// program, frame by frame in turns, so that both meet the same load on the machine; the floor's
// own program gives the other figures their floor.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"
#include "child.h"
#include "clock.h"
#include "cold_start.h"
#include "game_run.h"
#include "memory.h"
#include "save_parse.h"

namespace {

using namespace bench;

constexpr int kRuns = 3;
constexpr double kLongestPassMs = 12'000;
constexpr double kMiB = 1 << 20;

double StartUpMs(const ChildReport& report) {
  return static_cast<double>(static_cast<std::int64_t>(report.At("first_frame_ns")) -
                             report.startedNs) /
         1e6;
}

std::string BusyVsFloor(const Stage& stage, int repeat) {
  return fmt::format("{}.busy_vs_floor_{}", stage.name, repeat);
}

std::string ViewChange(const Stage& stage, int entry) {
  return fmt::format("{}.view_change_{}_ms", stage.name, entry);
}

/// The median of each figure over several runs of a child.
class Medians {
 public:
  void Add(const std::string& name, double value) { samples[name].push_back(value); }
  bool Has(const std::string& name) const { return samples.contains(name); }
  double operator[](const std::string& name) const {
    const auto found = samples.find(name);
    return found == samples.end() ? 0 : Quantile(found->second, 0.5);
  }
  /// How far apart the highest and the lowest lie.
  double Spread(const std::string& name) const {
    const auto found = samples.find(name);
    return found == samples.end() ? 0 : Quantile(found->second, 1) - Quantile(found->second, 0);
  }

 private:
  std::map<std::string, std::vector<double>> samples;
};

void PrintStages(const std::vector<StageFigures>& stages) {
  for (const StageFigures& stage : stages) {
    const std::string& name = stage.stage.name;
    fmt::print("{}.scene_load_ms {}\n", name, stage.sceneLoadMs);
    fmt::print("{}.busy_frame_ms {}\n", name, stage.busyFrameMs);
    if (!stage.busyVsFloor.empty()) fmt::print("{}.floor_frame_ms {}\n", name, stage.floorFrameMs);
    for (std::size_t repeat = 0; repeat < stage.busyVsFloor.size(); ++repeat) {
      fmt::print("{}.busy_vs_floor_{} {}\n", name, repeat, stage.busyVsFloor[repeat]);
    }
    fmt::print("{}.busy_logic_p99_ms {}\n", name, stage.busyLogicP99Ms);
    fmt::print("{}.busy_has_particles {}\n", name, stage.busyHasParticles ? 1 : 0);
    fmt::print("{}.busy_frames_drawn {}\n", name, stage.busyFramesDrawn);
    for (std::size_t entry = 0; entry < stage.viewChangesMs.size(); ++entry) {
      fmt::print("{}.view_change_{}_ms {}\n", name, entry, stage.viewChangesMs[entry]);
    }
    if (!stage.idleView.empty()) {
      fmt::print("{}.idle_view {}\n{}.idle_frames_drawn {}\n", name, stage.idleView, name,
                 stage.idleFramesDrawn);
    }
  }
  fmt::print("peak_mb {}\n", PeakResidentMb());
}

struct SaveFigures {
  double flags100kMs = 1e9;
  double flags1mMs = 1e9;
};

/// Read in this process, the quickest of a few reads: the figure is the parser's, not the
/// machine's.
SaveFigures MeasureSaves() {
  SaveFigures figures;
  for (int run = 0; run < kRuns; ++run) {
    figures.flags100kMs = std::min(figures.flags100kMs, SaveParseMs(100'000));
    figures.flags1mMs = std::min(figures.flags1mMs, SaveParseMs(1'000'000));
  }
  return figures;
}

int Measure() {
  const std::string shipped = app::ShippedContentFolder();
  const std::vector<Stage> stages = FindStages(shipped);
  if (stages.empty()) {
    fmt::print(stderr, "latchkey-bench: no packed stage in {} nor beside it\n", shipped);
    return EXIT_FAILURE;
  }
  // The largest of those that play: a stage that is being made may not, yet.
  const auto start = Clock::now();
  const ChildReport first = RunSelf({"--stages"});
  // Once there are many stages, one pass through them must do, to stay within the minute.
  const int stageRuns = MsSince(start) < kLongestPassMs ? kRuns : 1;
  std::vector<Stage> playable;
  std::ranges::copy_if(stages, std::back_inserter(playable), [&](const Stage& stage) {
    return first.values.contains(stage.name + ".scene_load_ms");
  });
  if (playable.empty()) throw std::runtime_error("no stage could be played");
  const Stage& largest = *std::ranges::max_element(playable, {}, &Stage::gameBundleBytes);

  Medians floor, game;
  for (int run = 0; run < kRuns; ++run) {
    const ChildReport bare = RunBeside("latchkey-bench-floor");
    floor.Add("frame_ms", bare.At("frame_ms"));
    floor.Add("worst_frame_ms", bare.At("worst_frame_ms"));
    floor.Add("start_up_ms", StartUpMs(bare));
    floor.Add("peak_mb", bare.At("peak_mb"));
    game.Add("cold_start_ms", StartUpMs(RunSelf({"--cold-start", stages.front().content})));
    const ChildReport beside = RunSelf({"--stages", "--beside-floor"});
    for (const Stage& stage : stages) {
      for (int repeat = 0; beside.values.contains(BusyVsFloor(stage, repeat)); ++repeat) {
        game.Add(stage.name + ".busy_vs_floor", beside.At(BusyVsFloor(stage, repeat)));
      }
      if (beside.values.contains(stage.name + ".floor_frame_ms")) {
        game.Add(stage.name + ".floor_frame_ms", beside.At(stage.name + ".floor_frame_ms"));
      }
    }

    if (run >= stageRuns) continue;
    const ChildReport played = run == 0 ? first : RunSelf({"--stages"});
    double busiest = 0, logic = 0, idle = 0;
    for (const Stage& stage : stages) {
      const auto value = [&](const char* figure) {
        const auto found = played.values.find(stage.name + "." + figure);
        return found == played.values.end() ? 0 : found->second;
      };
      busiest = std::max(busiest, value("busy_frame_ms"));
      logic = std::max(logic, value("busy_logic_p99_ms"));
      idle = std::max(idle, value("idle_frames_drawn"));
      for (const char* figure :
           {"busy_frame_ms", "busy_logic_p99_ms", "scene_load_ms", "busy_has_particles",
            "busy_frames_drawn", "idle_view", "idle_frames_drawn"}) {
        game.Add(stage.name + "." + figure, value(figure));
      }
      for (int entry = 0; played.values.contains(ViewChange(stage, entry)); ++entry) {
        game.Add(ViewChange(stage, entry), played.At(ViewChange(stage, entry)));
      }
    }
    game.Add("busy_frame_ms", busiest);
    game.Add("logic_p99_ms", logic);
    game.Add("idle_frames_drawn", idle);
    game.Add("scene_load_ms", played.At(largest.name + ".scene_load_ms"));
    game.Add("peak_mb", played.At("peak_mb"));
  }
  // A late frame that the machine caused comes in one run; one that entering a view causes, in all.
  double viewChangeMs = 0;
  std::map<std::string, std::pair<int, double>> viewChanges;
  for (const Stage& stage : playable) {
    auto& [entries, worst] = viewChanges[stage.name];
    for (entries = 0; game.Has(ViewChange(stage, entries)); ++entries) {
      worst = std::max(worst, game[ViewChange(stage, entries)]);
    }
    viewChangeMs = std::max(viewChangeMs, worst);
  }

  // Memory does not mind sharing the machine, so these run together, once the timing is done.
  for (const ChildReport& trips : RunSelfTogether(std::vector(
           kRuns, std::vector<std::string>{"--round-trips", largest.content, largest.name}))) {
    game.Add("after_two_mb", trips.At("after_two_mb"));
    game.Add("after_twenty_mb", trips.At("after_twenty_mb"));
    game.Add("growth_mb", trips.At("after_twenty_mb") - trips.At("after_two_mb"));
  }

  for (const Stage& stage : playable) {
    const auto value = [&](const char* figure) { return game[stage.name + "." + figure]; };
    const std::string still = value("idle_view") > 0
                                  ? fmt::format("{:.0f} frames drawn in ten seconds on view {:.0f}",
                                                value("idle_frames_drawn"), value("idle_view"))
                                  : std::string("no view is still");
    fmt::print(stderr,
               "{} ({}): busy frame {:.2f} ms{}, {:.0f} of them drawn, {:.2f} floors of {:.2f} ms "
               "(spread {:.2f}), logic p99 {:.3f} ms; "
               "worst of {} view changes {:.1f} ms; scene load {:.0f} ms; {}; bundles {:.2f} MiB\n",
               stage.name, stage.content, value("busy_frame_ms"),
               value("busy_has_particles") > 0 ? " with particles" : " (no step shows particles)",
               value("busy_frames_drawn"), value("busy_vs_floor"), value("floor_frame_ms"),
               game.Spread(stage.name + ".busy_vs_floor"), value("busy_logic_p99_ms"),
               viewChanges[stage.name].first, viewChanges[stage.name].second,
               value("scene_load_ms"), still, static_cast<double>(stage.bundleBytes) / kMiB);
  }
  fmt::print(stderr,
             "floor: frame {:.2f} ms (its worst {:.2f} ms), start-up {:.0f} ms, peak {:.0f} MiB; "
             "game: cold start {:.0f} ms, peak {:.0f} MiB, after 2 round trips {:.1f} MiB, after "
             "20 {:.1f} MiB\n",
             floor["frame_ms"], floor["worst_frame_ms"], floor["start_up_ms"], floor["peak_mb"],
             game["cold_start_ms"], game["peak_mb"], game["after_two_mb"], game["after_twenty_mb"]);

  const SaveFigures saves = MeasureSaves();
  fmt::print(stderr, "save: 100,000 flags read in {:.0f} ms, 1,000,000 refused in {:.0f} ms\n",
             saves.flags100kMs, saves.flags1mMs);

  const auto print = [](const char* name, double value) { fmt::print("{} {:.3g}\n", name, value); };
  // The busy frame against the floor's frames drawn by turns with it, in the stage where it is
  // the most of them.
  const Stage& busiest = *std::ranges::max_element(
      playable, {}, [&](const Stage& stage) { return game[stage.name + ".busy_vs_floor"]; });
  print("frame_vs_floor", game[busiest.name + ".busy_vs_floor"]);
  print("frame_vs_floor_spread", game.Spread(busiest.name + ".busy_vs_floor"));
  print("logic_p99_ms", game["logic_p99_ms"]);
  print("view_change_vs_floor", viewChangeMs / floor["frame_ms"]);
  print("scene_load_vs_floor", game["scene_load_ms"] / floor["start_up_ms"]);
  print("cold_start_vs_floor", game["cold_start_ms"] / floor["start_up_ms"]);
  print("peak_mb_over_floor", game["peak_mb"] - floor["peak_mb"]);
  print("growth_mb", game["growth_mb"]);
  print("idle_frames_drawn", game["idle_frames_drawn"]);
  print("stage_mb", static_cast<double>(largest.bundleBytes) / kMiB);
  print("save_100k_flags_ms", saves.flags100kMs);
  print("save_1m_flags_ms", saves.flags1mMs);
  return EXIT_SUCCESS;
}

const Stage* StageCalled(const std::vector<Stage>& stages, const std::string& content,
                         const std::string& name) {
  const auto found = std::ranges::find_if(
      stages, [&](const Stage& stage) { return stage.content == content && stage.name == name; });
  return found == stages.end() ? nullptr : &*found;
}

}  // namespace

int main(int argc, char** argv) try {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return Measure();
  if (words.size() == 2 && words[0] == "--cold-start") return RunColdStart(words[1]);
  if (!words.empty() && words.size() <= 2 && words[0] == "--stages" &&
      (words.size() == 1 || words[1] == "--beside-floor")) {
    PrintStages(RunStages(FindStages(app::ShippedContentFolder()), words.size() == 2));
    return EXIT_SUCCESS;
  }
  if (words.size() == 1 && words[0] == "--saves") {
    const SaveFigures saves = MeasureSaves();
    fmt::print("save_100k_flags_ms {:.3g}\nsave_1m_flags_ms {:.3g}\n", saves.flags100kMs,
               saves.flags1mMs);
    return EXIT_SUCCESS;
  }
  if (words.size() == 3 && words[0] == "--round-trips") {
    const auto stages = FindStages(app::ShippedContentFolder());
    const Stage* stage = StageCalled(stages, words[1], words[2]);
    if (!stage) throw std::runtime_error("there is no stage " + words[2] + " in " + words[1]);
    const Growth growth = RunRoundTrips(*stage);
    fmt::print("after_two_mb {}\nafter_twenty_mb {}\n", growth.afterTwoTripsMb,
               growth.afterTwentyTripsMb);
    return EXIT_SUCCESS;
  }
  fmt::print(stderr, "usage: latchkey-bench\n");
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "latchkey-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
