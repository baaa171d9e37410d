#pragma once

#include <memory>

#include "engine/ui/draw_list.h"
#include "window_size.h"

namespace platform {
class Fonts;
}

namespace bench {

/// The game's own renderer in an offscreen window, as the desktop uses it.
class GameWindow {
 public:
  explicit GameWindow(platform::Fonts& fonts);
  ~GameWindow();

  float PixelsPerUnit() const;
  /// Draws the list unless the window shows it already, and waits for the pixels. True when it
  /// drew.
  bool Show(const engine::DrawList& list);

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// The floor's frame, as the game's renderer draws it in a window of its own beside the game's:
/// three pictures as large as the window, each over the last, blended. Its two frames take turns,
/// so that each is drawn whole.
class FloorWindow {
 public:
  explicit FloorWindow(platform::Fonts& fonts);
  ~FloorWindow();

  /// Draws the next frame and waits for its pixels; answers how long that took.
  double FrameMs();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace bench
