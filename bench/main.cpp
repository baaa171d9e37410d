// latchkey-bench: how the game fares against the least that SDL can do in the same window.

#include <fmt/core.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"
#include "child.h"
#include "clock.h"
#include "cold_start.h"
#include "floor.h"
#include "game_run.h"

namespace {

using namespace bench;

constexpr int kStarts = 3;

struct Floor {
  double frameMs = 0;
  double startUpMs = 0;
  double peakMb = 0;
};

double StartUpMs(const ChildReport& report) {
  return static_cast<double>(static_cast<std::int64_t>(report.At("first_frame_ns")) -
                             report.startedNs) /
         1e6;
}

Floor MeasureFloor() {
  std::vector<double> frames, starts, peaks;
  for (int run = 0; run < kStarts; ++run) {
    const ChildReport report = RunSelf({"--floor"});
    frames.push_back(report.At("frame_ms"));
    starts.push_back(StartUpMs(report));
    peaks.push_back(report.At("peak_mb"));
  }
  return {Quantile(frames, 0.5), Quantile(starts, 0.5), Quantile(peaks, 0.5)};
}

double MeasureColdStartMs(const std::string& content) {
  std::vector<double> starts;
  for (int run = 0; run < kStarts; ++run) starts.push_back(StartUpMs(RunSelf({"--cold-start", content})));
  return Quantile(starts, 0.5);
}

void Print(const char* name, double value) { fmt::print("{} {:.3g}\n", name, value); }

int Measure() {
  const std::string shipped = app::ShippedContentFolder();
  const std::vector<Stage> stages = FindStages(shipped);
  if (stages.empty()) {
    fmt::print(stderr, "latchkey-bench: no packed stage in {} nor beside it\n", shipped);
    return EXIT_FAILURE;
  }
  for (const Stage& stage : stages) fmt::print(stderr, "stage {} from {}\n", stage.name, stage.content);

  const Floor floor = MeasureFloor();
  const double coldStartMs = MeasureColdStartMs(stages.front().content);
  const GameFigures game = RunStages(stages);

  const StageFigures* largest = &game.stages.front();
  double busiestFrame = 0, worstLogic = 0, worstViewChange = 0;
  int idleDrawn = 0;
  for (const StageFigures& stage : game.stages) {
    if (stage.stage.bundleBytes > largest->stage.bundleBytes) largest = &stage;
    busiestFrame = std::max(busiestFrame, stage.busyFrameMs);
    worstLogic = std::max(worstLogic, stage.busyLogicP99Ms);
    worstViewChange = std::max(worstViewChange, stage.viewChangeMs);
    idleDrawn = std::max(idleDrawn, stage.idleFramesDrawn);
    fmt::print(stderr,
               "{}: busy frame {:.2f} ms (logic p99 {:.3f} ms{}), worst of {} view changes "
               "{:.1f} ms, scene load {:.0f} ms, idle drawn {}, bundles {:.2f} MiB\n",
               stage.stage.name, stage.busyFrameMs, stage.busyLogicP99Ms,
               stage.busyHasParticles ? "" : ", no step shows particles", stage.viewsEntered,
               stage.viewChangeMs, stage.sceneLoadMs, stage.idleFramesDrawn,
               static_cast<double>(stage.stage.bundleBytes) / (1 << 20));
  }
  fmt::print(stderr,
             "floor: frame {:.2f} ms, start-up {:.0f} ms, peak {:.0f} MiB; cold start {:.0f} ms; "
             "game peak {:.0f} MiB; after 2 trips {:.1f} MiB, after 20 {:.1f} MiB\n",
             floor.frameMs, floor.startUpMs, floor.peakMb, coldStartMs, game.peakMb,
             game.afterTwoTripsMb, game.afterTwentyTripsMb);

  Print("frame_vs_floor", busiestFrame / floor.frameMs);
  Print("logic_p99_ms", worstLogic);
  Print("view_change_vs_floor", worstViewChange / floor.frameMs);
  Print("scene_load_vs_floor", largest->sceneLoadMs / floor.startUpMs);
  Print("cold_start_vs_floor", coldStartMs / floor.startUpMs);
  Print("peak_mb_over_floor", game.peakMb - floor.peakMb);
  Print("growth_mb", game.afterTwentyTripsMb - game.afterTwoTripsMb);
  Print("idle_frames_drawn", idleDrawn);
  Print("stage_mb", static_cast<double>(largest->stage.bundleBytes) / (1 << 20));
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 1 && words[0] == "--floor") return RunFloor();
  if (words.size() == 2 && words[0] == "--cold-start") return RunColdStart(words[1]);
  if (!words.empty()) {
    fmt::print(stderr, "usage: latchkey-bench\n");
    return 2;
  }
  return Measure();
} catch (const std::exception& error) {
  fmt::print(stderr, "latchkey-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
