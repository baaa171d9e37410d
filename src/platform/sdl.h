/*
 * Ties SDL's C calls to C++ lifetimes and exceptions. Handles release what they own, and a null
 * result or a failed start is thrown as a std::runtime_error with SDL's own message.
 */
#pragma once

// For this folder's own use: no header that the app includes brings SDL along.

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto release>
struct ReleaseWith {
  // unique_ptr skips its deleter for a null handle, so release never sees null.
  void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, ReleaseWith<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void ThrowSdlError(const std::string& doing) {
  throw std::runtime_error("cannot " + doing + ": " + SDL_GetError());
}

template <class T>
T* Checked(T* result, const std::string& doing) {
  if (!result) ThrowSdlError(doing);
  return result;
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  Subsystem(Uint32 flag, const std::string& purpose) : flag(flag) {
    // The static registers SDL_Quit once, however many subsystems are made. The destructor only
    // gives back its own flag, which SDL counts.
    [[maybe_unused]] static const int quitsWithTheProcess = std::atexit(SDL_Quit);
    if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(purpose);
  }
  ~Subsystem() { SDL_QuitSubSystem(flag); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 flag;
};

}  // namespace platform
