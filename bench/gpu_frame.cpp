#include "gpu_frame.h"

#include "engine/assets/upcoming_pictures.h"
#include "finish.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace bench {

struct GameWindow::State {
  explicit State(platform::Fonts& fonts) : renderer(window, fonts) {}

  platform::Window window{kWindowWidth, kWindowHeight};
  platform::Renderer renderer;
};

GameWindow::GameWindow(platform::Fonts& fonts) : state(std::make_unique<State>(fonts)) {}
GameWindow::~GameWindow() = default;

float GameWindow::PixelsPerUnit() const { return state->window.View().PixelsPerUnit(); }

bool GameWindow::Show(const engine::DrawList& list) {
  const bool drawn = state->renderer.Present(list);
  if (drawn) FinishPixels();
  state->renderer.Expect(engine::TakeExpectedPictures());
  return drawn;
}

}  // namespace bench
