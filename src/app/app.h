#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"

namespace app {

/// What the app runs on: a desktop, or a replay's stand-ins for one.
struct Machine {
  engine::FileSystem& files;
  engine::FontMetrics& fonts;
  std::function<engine::DateTime()> calendar;
  std::uint64_t seed = 0;
  /// Says whether the address was taken.
  std::function<bool(const std::string& url)> openLink;
  /// The list's picture as a PNG.
  std::function<std::string(const engine::DrawList&)> capture;
  /// With a stepped clock, every request to the store takes exactly one frame.
  bool waitsForNetwork = false;
  std::function<void(engine::Registry&)> addClasses;
};

/// One run of the game, from its options to each frame's draw list. It knows of no window. While it
/// lives, TheWorld, TheScreen and services::Get are its own. Ending it without TheWorld().Quit() is
/// a crash.
class App {
 public:
  /// The first scene comes with the first frame. Throws when the content is missing or damaged.
  App(const Options& options, Machine machine);
  ~App();

  /// The list is good until the next call.
  const engine::DrawList& Step(float seconds);

 private:
  struct Layers;
  std::unique_ptr<Layers> layers;
};

}  // namespace app
