#include "game_run.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <optional>

#include "clock.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "engine/assets/content_layout.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/screen.h"
#include "gpu_frame.h"
#include "hints/hint_image.h"
#include "memory.h"
#include "platform/fonts.h"
#include "replay/aim.h"
#include "replay/player.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using engine::Ref;
using engine::SceneObject;

constexpr int kBusyWarmUpFrames = 60;
constexpr int kBusyFrames = 300;
/// The busy frames are measured in runs of this many, each against the floor's frames among them.
constexpr int kBusyRepeatFrames = 60;
constexpr int kIdleFrames = 600;  // ten seconds
constexpr int kSettleFrames = 30;
constexpr int kPatienceFrames = 60 * 20;
constexpr int kRoundTrips = 20;

struct Frame {
  double logicMs = 0;
  double wholeMs = 0;
  bool drawn = false;
};

bool HasParticles(const SceneObject& object) {
  return !object.AllInTree<engine::ParticleSystem>().empty();
}

/// The real game in a player's hands, each of its frames drawn and finished.
class Run {
 public:
  void Start(const Stage& stage, const std::string& scene) {
    player.options.contentFolder = stage.content;
    player.StartIn(scene);
    if (!window) window.emplace(dynamic_cast<platform::Fonts&>(engine::TheScreen().Fonts()));
    engine::TheScreen().SetPixelsPerUnit(window->PixelsPerUnit());
    window->Show(engine::TheScreen().Draw());
  }

  /// The app's step is the update and the draw list; the second listing here is not counted.
  Frame Step() {
    const auto start = Clock::now();
    player.Step();
    Frame frame{.logicMs = MsSince(start)};
    const engine::DrawList& list = engine::TheScreen().Draw();
    const auto drawing = Clock::now();
    frame.drawn = window->Show(list);
    frame.wholeMs = frame.logicMs + MsSince(drawing);
    return frame;
  }

  /// Steps until the condition holds, and answers the worst frame on the way.
  double StepUntil(const std::function<bool()>& done, std::string_view what) {
    double worst = 0;
    for (int frame = 0; !done(); ++frame) {
      if (frame >= kPatienceFrames)
        throw replay::Failure(fmt::format("waited in vain for {}", what));
      worst = std::max(worst, Step().wholeMs);
    }
    return worst;
  }

  double Settle(int frames = kSettleFrames) {
    double worst = StepUntil([this] { return player.IsIdle(); }, "the game to be idle");
    for (int frame = 0; frame < frames; ++frame) worst = std::max(worst, Step().wholeMs);
    return worst;
  }

  /// Taps as a finger would, with every frame drawn, and answers the worst frame until the game
  /// takes input again. Then it lets the game rest for half a second, as a player would.
  double TapAndSettle(SceneObject& object, int restFrames = kSettleFrames) {
    const Ref target = &object;
    std::optional<engine::Vec2> point;
    StepUntil([&] { return target && (point = replay::AimAt(*target)); }, object.Path());
    engine::TheScreen().PressPointer(*point);
    double worst = Step().wholeMs;
    engine::TheScreen().ReleasePointer(*point);
    worst = std::max(worst, Step().wholeMs);
    worst = std::max(worst, StepUntil([this] { return player.IsIdle(); }, "the game to be idle"));
    Settle(restFrames);
    return worst;
  }

  replay::Player player;
  std::optional<GameWindow> window;
};

/// The first step, in the order of progress, one of whose tiles shows something with particles.
std::optional<int> StepWithParticles(const game::HintImage& screen) {
  for (int step = 0; step < screen.hints.Count(); ++step) {
    for (const auto& tile : screen.hints[step].hintDetail) {
      if (tile.hintImage && HasParticles(*tile.hintImage)) return step;
    }
  }
  return {};
}

/// The hint screen lists the first step that is not done.
void MakeCurrent(int step) {
  game::SaveManager& progress = *game::SaveManager::instance;
  for (int position = 1; position <= step && position < progress.newFlags.newFlags.Count();
       ++position) {
    progress.SetEnableFlag(progress.newFlags.newFlags[position].flagID);
  }
}

void MeasureBusyScreen(Run& run, StageFigures& figures, FloorWindow* floor) {
  replay::Player& player = run.player;
  const auto screen = player.The<game::HintImage>("/Hint/Panel/HintDialog");
  const std::optional<int> step = StepWithParticles(*screen);
  figures.busyHasParticles = step.has_value();
  if (step) MakeCurrent(*step);

  run.TapAndSettle(*player.Object("/Hint/HintButton"));
  const auto& tiles = screen->Tiles();
  std::vector<int> order(tiles.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_partition(
      order, [&](int tile) { return tiles[tile].hintType != game::HintType::Type::Answer; });
  for (const int tile : order) player.UnlockHint(tile);
  run.Settle(kBusyWarmUpFrames);

  // The floor's frames take turns with the game's, so that both meet the same load on the machine.
  std::vector<double> frames, logic, floorFrames, repeatFrames, repeatFloor;
  for (int frame = 0; frame < kBusyFrames; ++frame) {
    const Frame measured = run.Step();
    figures.busyFramesDrawn += measured.drawn;
    frames.push_back(measured.wholeMs);
    logic.push_back(measured.logicMs);
    if (!floor) continue;
    repeatFrames.push_back(measured.wholeMs);
    repeatFloor.push_back(floor->FrameMs());
    floorFrames.push_back(repeatFloor.back());
    if (repeatFrames.size() == kBusyRepeatFrames) {
      figures.busyVsFloor.push_back(Quantile(repeatFrames, 0.5) / Quantile(repeatFloor, 0.5));
      repeatFrames.clear();
      repeatFloor.clear();
    }
  }
  figures.busyFrameMs = Quantile(frames, 0.5);
  figures.floorFrameMs = Quantile(floorFrames, 0.5);
  figures.busyLogicP99Ms = Quantile(logic, 0.99);
  run.TapAndSettle(*player.Target("CloseHints"));
}

/// The views that a tap on the current one leads into, as far as they can be entered now.
std::vector<Ref<SceneObject>> WaysIn(replay::Player& player, const game::Room& room) {
  const auto current = room.CurrentView();
  std::vector<Ref<SceneObject>> ways;
  if (!current) return ways;
  for (const auto& group : room.allRooms) {
    for (const auto& view : group->Children()) {
      if (view == current || !player.CanTap(view->name)) continue;
      const auto way = player.Target(view->name);
      if (way->Parent() && way->Parent() == current) ways.push_back(way);
    }
  }
  return ways;
}

/// Into every close-up of every wall that can be entered from the start, back out, and on to the
/// next wall.
void MeasureViewChanges(Run& run, StageFigures& figures) {
  replay::Player& player = run.player;
  game::Room& room = *game::Room::instance;
  const auto enter = [&](SceneObject& object) {
    figures.viewChangesMs.push_back(run.TapAndSettle(object));
  };
  for (int turn = 0; turn < room.rooms.Count(); ++turn) {
    for (const auto& way : WaysIn(player, room)) {
      if (!way) continue;
      enter(*way);
      enter(*room.backArrow);
    }
    enter(*room.rightArrow);
  }
}

/// Whether the view shows nothing that moves, once it has come to rest: no particles, and no
/// frame drawn for a second.
bool IsStill(Run& run) {
  const auto view = game::Room::instance->CurrentView();
  if (!view || HasParticles(*view)) return false;
  run.Settle(2 * 60);
  for (int frame = 0; frame < 60; ++frame) {
    if (run.Step().drawn) return false;
  }
  return true;
}

/// On the first wall, or else close-up, that is still: many a view has something that moves on
/// purpose, such as a bird across the sky.
void MeasureIdle(Run& run, StageFigures& figures) {
  game::Room& room = *game::Room::instance;
  const auto findStill = [&] {
    for (int turn = 0; turn < room.rooms.Count(); ++turn) {
      if (IsStill(run)) return true;
      for (const auto& way : WaysIn(run.player, room)) {
        if (!way) continue;
        run.TapAndSettle(*way);
        if (IsStill(run)) return true;
        run.TapAndSettle(*room.backArrow);
      }
      run.TapAndSettle(*room.rightArrow);
    }
    return false;
  };
  figures.idleView = findStill() ? run.player.View() : "";
  for (int frame = 0; frame < kIdleFrames; ++frame) figures.idleFramesDrawn += run.Step().drawn;
}

double SceneLoadMs(Run& run, const Stage& stage) {
  run.Start(stage, game::TitleSceneOf(stage.name));
  run.Settle();
  const std::string scene = game::GameSceneOf(stage.name);
  const auto start = Clock::now();
  engine::TheWorld().LoadScene(scene);
  run.StepUntil([&] { return engine::TheWorld().SceneName() == scene; }, scene);
  // The frame that the new scene first shows in.
  const double shown = MsSince(start);
  run.Settle();
  return shown;
}

void RoundTrip(Run& run, const Stage& stage) {
  for (const std::string& scene : {game::GameSceneOf(stage.name), game::TitleSceneOf(stage.name)}) {
    engine::TheWorld().LoadScene(scene);
    run.StepUntil([&] { return engine::TheWorld().SceneName() == scene; }, scene);
    run.Settle(0);
    if (game::Room::instance) {
      for (int turn = 0; turn < game::Room::instance->rooms.Count(); ++turn) {
        run.TapAndSettle(*game::Room::instance->rightArrow, 0);
      }
    }
  }
}

std::uintmax_t SizeOr0(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : size;
}

std::vector<Stage> StagesIn(const std::string& content) {
  std::vector<Stage> stages;
  const fs::path store = fs::path(content) / engine::kStoreFolder / "AssetBundles";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(store, error)) {
    Stage stage{.content = content, .name = entry.path().filename()};
    for (const engine::StagePart& part : engine::kStageParts) {
      const auto size =
          SizeOr0(fs::path(content) / engine::kStoreFolder / part.StorePath(stage.name));
      stage.bundleBytes += size;
      if (part.sceneKind == "GameScene") stage.gameBundleBytes = size;
    }
    if (stage.gameBundleBytes > 0) stages.push_back(stage);
  }
  std::ranges::sort(stages, {}, &Stage::name);
  return stages;
}

}  // namespace

std::vector<Stage> FindStages(const std::string& shippedContent) {
  std::vector<Stage> stages = StagesIn(shippedContent);
  if (stages.empty()) {
    stages = StagesIn((fs::path(shippedContent).parent_path() / "fixtures/attic").string());
  }
  return stages;
}

std::vector<StageFigures> RunStages(const std::vector<Stage>& stages, bool besideTheFloor) {
  std::vector<StageFigures> figures;
  Run run;
  std::optional<FloorWindow> floor;
  for (const Stage& stage : stages) {
    StageFigures measured{.stage = stage};
    try {
      measured.sceneLoadMs = SceneLoadMs(run, stage);
      if (besideTheFloor && !floor) {
        floor.emplace(dynamic_cast<platform::Fonts&>(engine::TheScreen().Fonts()));
      }
      MeasureBusyScreen(run, measured, floor ? &*floor : nullptr);
      if (!besideTheFloor) {
        MeasureViewChanges(run, measured);
        MeasureIdle(run, measured);
      }
      figures.push_back(measured);
    } catch (const std::exception& error) {
      fmt::print(stderr, "latchkey-bench: {} left out: {}\n", stage.name, error.what());
    }
  }
  if (run.player.IsRunning()) run.player.Quit();
  return figures;
}

Growth RunRoundTrips(const Stage& stage) {
  Growth growth;
  Run run;
  run.Start(stage, game::TitleSceneOf(stage.name));
  run.Settle();
  for (int trip = 1; trip <= kRoundTrips; ++trip) {
    RoundTrip(run, stage);
    // Long enough for the pictures decoded ahead to be all there.
    if (trip == 2 || trip == kRoundTrips) run.Settle(2 * 60);
    if (trip == 2) growth.afterTwoTripsMb = ResidentMb();
  }
  growth.afterTwentyTripsMb = ResidentMb();
  run.player.Quit();
  return growth;
}

}  // namespace bench
