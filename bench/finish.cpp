/*
 * Looks glFinish up through SDL on the first call, keeps the pointer and calls it.
 */
#include "finish.h"

#include <SDL.h>

#include <stdexcept>

namespace bench {

void FinishPixels() {
  using Finish = void (*)();
  static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  if (!finish) throw std::runtime_error("OpenGL has no glFinish");
  finish();
}

}  // namespace bench
