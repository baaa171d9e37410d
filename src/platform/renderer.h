#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/draw_list.h"
#include "platform/pixels.h"

namespace platform {

class Fonts;
class Window;

/// Turns draw lists into the pixels of one window.
class Renderer {
 public:
  Renderer(Window& window, Fonts& fonts);
  ~Renderer();

  /// Shows the list, unless the window shows it already. True when it was drawn. Where a little
  /// changed since the last, only that much is drawn again, onto a copy of the last frame.
  bool Present(const engine::DrawList& list);

  /// Draws every frame once more from nothing, and logs an error where the two differ. It is
  /// slow.
  void CheckEachFrame(bool checks);

  /// The list as the window would show it, without the bars at its sides.
  Pixels Capture(const engine::DrawList& list);

  /// Starts decoding pictures that may be drawn soon, likeliest first.
  void Expect(std::vector<engine::SpriteRef> sprites);

 private:
  struct State;
  std::unique_ptr<State> state;
};

std::string EncodePng(Pixels pixels);

}  // namespace platform
