#pragma once

#include <memory>

#include "engine/ui/draw_list.h"

namespace platform {
class Fonts;
}

namespace bench {

/// The size of the window that everything here draws into.
inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

/// Waits until the GPU has finished every command given so far, in the current context.
void FinishPixels();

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
