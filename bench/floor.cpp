/*
 * Times a bare SDL renderer that lays three blended, window-sized pictures over black, as a
 * baseline for the game's figures. RunFloor makes the window and textures, draws one frame for the
 * start-up time, then times 240 more. Each frame ends in FinishPixels, so the GPU's work is
 * counted and not just the handing over of commands.
 */
#include "floor.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "clock.h"
#include "finish.h"
#include "floor_pictures.h"
#include "memory.h"
#include "window_size.h"

namespace bench {
namespace {

constexpr int kTimedFrames = 240;

SDL_Texture* Picture(SDL_Renderer* gpu, int seed) {
  const std::vector<std::uint32_t> argb = FloorPixels(seed);
  SDL_Texture* texture = SDL_CreateTexture(gpu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           kWindowWidth, kWindowHeight);
  if (!texture) return nullptr;
  // The last argument is the length of a row in bytes, at four bytes a pixel.
  SDL_UpdateTexture(texture, nullptr, argb.data(), kWindowWidth * 4);
  // Without blending, the pictures' alpha would go unused and each would simply replace the one
  // below.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

int RunFloor() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override wins over an SDL_VIDEODRIVER in the environment, which a plain hint would yield
  // to. It must come before SDL_Init, which picks the driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                       kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_Renderer* gpu =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  SDL_Texture* pictures[3] = {};
  for (int i = 0; i < 3 && gpu; ++i) pictures[i] = Picture(gpu, i);
  if (!gpu || !pictures[0] || !pictures[1] || !pictures[2]) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }

  const auto frame = [&] {
    SDL_SetRenderDrawColor(gpu, 0, 0, 0, 255);
    SDL_RenderClear(gpu);
    for (SDL_Texture* picture : pictures) SDL_RenderCopy(gpu, picture, nullptr, nullptr);
    SDL_RenderPresent(gpu);
    FinishPixels();
  };

  // This frame gives the start-up time and stays out of the samples.
  frame();
  std::printf("first_frame_ns %lld\n", static_cast<long long>(NowNs()));
  std::vector<double> frames;
  for (int i = 0; i < kTimedFrames; ++i) {
    const auto start = Clock::now();
    frame();
    frames.push_back(MsSince(start));
  }
  // Of 240 sorted samples, share 0.5 picks index 120 (0.5 * 239 + 0.5, cut to a whole number) and
  // share 1 picks 239, the slowest.
  std::printf("frame_ms %f\nworst_frame_ms %f\n", Quantile(frames, 0.5), Quantile(frames, 1));
  std::printf("peak_mb %f\n", PeakResidentMb());
  std::fflush(stdout);

  for (SDL_Texture* picture : pictures) SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(gpu);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace bench
