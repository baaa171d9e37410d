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

}  // namespace bench
