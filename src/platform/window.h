#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/viewport.h"

struct SDL_Window;

namespace engine {
class Screen;
class World;
}  // namespace engine

namespace platform {

/// The game's window, and the player's hand in it.
class Window {
 public:
  /// Opens on the desktop, at a size that suits it. Throws when there is no display.
  explicit Window(const std::string& title);
  /// Exists in memory only, and needs no display.
  Window(int width, int height);
  ~Window();

  bool IsOnDisplay() const;
  SDL_Window* Native() const;
  Viewport View() const;
  /// True once after each resizing or uncovering, and after the card lost what it drew.
  bool TakeDamage();

  /// Sleeps until something happens to the window, or the time is up.
  void WaitForEvents(std::chrono::milliseconds atMost);
  /// Passes on what has happened. It stops after a press or a release, so that each gets a frame.
  void Deliver(engine::World& world, engine::Screen& screen);
  bool IsMinimised() const;
  bool IsClosed() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Hands an address to the desktop's browser, and says whether it was taken.
bool OpenInBrowser(const std::string& url);

}  // namespace platform
