/*
 * Draws with the game's renderer in windows of the bench's own and waits for the GPU before
 * answering. GameWindow shows the list it is given and passes on the pictures expected next, while
 * FloorWindow alternates between two lists built in advance and times each frame. Each keeps its
 * window and renderer together in a State.
 */
#include "gpu_frame.h"

#include <webp/encode.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "clock.h"
#include "engine/assets/upcoming_pictures.h"
#include "finish.h"
#include "floor_pictures.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace bench {

struct GameWindow::State {
  explicit State(platform::Fonts& fonts) : renderer(window, fonts) {}

  // Members are built in the order they are declared, and the renderer's constructor takes the
  // window, so the window must stay first.
  platform::Window window{kWindowWidth, kWindowHeight};
  platform::Renderer renderer;
};

GameWindow::GameWindow(platform::Fonts& fonts) : state(std::make_unique<State>(fonts)) {}
// Defined here because the unique_ptr can only delete a State whose full type is known.
GameWindow::~GameWindow() = default;

float GameWindow::PixelsPerUnit() const { return state->window.View().PixelsPerUnit(); }

bool GameWindow::Show(const engine::DrawList& list) {
  const bool drawn = state->renderer.Present(list);
  if (drawn) FinishPixels();
  // Handed over on every call, even when nothing was drawn, and only after the wait for a drawn
  // frame.
  state->renderer.Expect(engine::TakeExpectedPictures());
  return drawn;
}

namespace {

/// The floor program's pictures.
engine::SpriteRef FloorPicture(int seed) {
  const std::vector<std::uint32_t> argb = FloorPixels(seed);
  std::uint8_t* bytes = nullptr;
  const std::size_t size =
      WebPEncodeBGRA(reinterpret_cast<const std::uint8_t*>(argb.data()), kWindowWidth,
                     kWindowHeight, kWindowWidth * 4, 50, &bytes);
  if (size == 0) throw std::runtime_error("cannot encode the floor's pictures");
  auto sprite = std::make_shared<engine::Sprite>(
      engine::Sprite{.name = "floor", .encoded = {reinterpret_cast<char*>(bytes), size}});
  WebPFree(bytes);
  return sprite;
}

// `first` turns the stacking order: 0 gives pictures 0, 1, 2 from the bottom up, and 1 gives 1, 2,
// 0.
engine::DrawList FloorList(const std::array<engine::SpriteRef, 3>& pictures, int first) {
  const engine::Rect screen =
      engine::Rect::Around({}, {engine::kScreenWidth, engine::kScreenHeight});
  engine::DrawList list;
  for (int i = 0; i < 3; ++i) {
    const auto start = static_cast<std::uint32_t>(list.vertices.size());
    // Two triangles that share the diagonal from (0, 0) to (1, 1). The texture's y is flipped, so
    // corner (0, 0) takes texture point (0, 1).
    for (const engine::Vec2 corner : {engine::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      list.vertices.push_back(
          {screen.min + screen.Size() * corner, {corner.x, 1 - corner.y}, engine::kWhite});
    }
    // Each picture owns six vertices, so the three commands start at 0, 6 and 12.
    list.commands.emplace_back(engine::Triangles{pictures[(first + i) % 3], start, 6});
  }
  return list;
}

}  // namespace

struct FloorWindow::State {
  explicit State(platform::Fonts& fonts) : renderer(window, fonts) {
    const std::array pictures{FloorPicture(0), FloorPicture(1), FloorPicture(2)};
    frames = {FloorList(pictures, 0), FloorList(pictures, 1)};
  }

  platform::Window window{kWindowWidth, kWindowHeight};
  platform::Renderer renderer;
  std::array<engine::DrawList, 2> frames;
  int next = 0;
};

FloorWindow::FloorWindow(platform::Fonts& fonts) : state(std::make_unique<State>(fonts)) {
  // The first frames make the textures.
  for (int frame = 0; frame < 4; ++frame) FrameMs();
}

FloorWindow::~FloorWindow() = default;

double FloorWindow::FrameMs() {
  const auto start = Clock::now();
  // The exchange yields the current index and stores the other one, so calls go 0, 1, 0, 1. The
  // constructor's four calls draw each list twice and leave `next` at 0.
  state->renderer.Present(state->frames[std::exchange(state->next, 1 - state->next)]);
  FinishPixels();
  return MsSince(start);
}

}  // namespace bench
