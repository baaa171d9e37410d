/*
 * Starts the game on empty scratch folders and steps it until a frame of the select scene has been
 * drawn, then prints the clock and the peak memory. The time is a raw reading of the monotonic
 * clock; the parent subtracts the moment at which it spawned this process.
 */
#include "cold_start.h"

#include <fmt/core.h>

#include <ctime>

#include "app/app.h"
#include "clock.h"
#include "core/scene_names.h"
#include "engine/audio/sound_output.h"
#include "engine/storage/file_system.h"
#include "engine/storage/scratch_folder.h"
#include "engine/ui/screen.h"
#include "gpu_frame.h"
#include "memory.h"
#include "platform/fonts.h"
#include "platform/speakers.h"

namespace bench {
namespace {

// 1800 steps, or thirty seconds of game time at 1/60 a step, however long they really take.
constexpr int kPatienceFrames = 60 * 30;

engine::DateTime Calendar() { return {std::time(nullptr), 0}; }

}  // namespace

int RunColdStart(const std::string& contentFolder) {
  // Declared before the game and so destroyed after it: the game's data and cache paths lie
  // inside.
  engine::ScratchFolder folder;
  engine::Disk disk;
  platform::Fonts fonts;
  app::App game(app::Options{.language = "en",
                             .contentFolder = contentFolder,
                             .dataFolder = folder.path + "/data",
                             .cacheFolder = folder.path + "/cache"},
                {.files = disk,
                 .fonts = fonts,
                 .calendar = Calendar,
                 .seed = 1,
                 .openLink = [](const std::string&) { return false; },
                 .capture = [](const engine::DrawList&) { return std::string(); }});
  GameWindow window(fonts);
  platform::Speakers speakers;

  for (int frame = 0; frame < kPatienceFrames; ++frame) {
    engine::TheScreen().SetPixelsPerUnit(window.PixelsPerUnit());
    const engine::DrawList& list = game.Step(1.f / 60);
    speakers.Follow(engine::CurrentVoices());
    const bool drawn = window.Show(list);
    // Show has waited for the pixels when it answers true, so the clock below is read after the
    // frame is finished.
    if (drawn && engine::TheWorld().SceneName() == game::kSelectScene) {
      fmt::print("first_frame_ns {}\npeak_mb {}\n", NowNs(), PeakResidentMb());
      std::fflush(stdout);
      engine::TheWorld().Quit();
      return 0;
    }
  }
  fmt::print(stderr, "cold start: the select scene never showed\n");
  engine::TheWorld().Quit();
  return 1;
}

}  // namespace bench
