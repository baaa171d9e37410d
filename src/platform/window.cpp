/*
 * Opens the window through SDL and turns SDL's events into calls on the world and the screen. One
 * constructor makes a desktop window, the other a hidden one on the offscreen driver. Deliver
 * drains the event queue, hands window events to Notice and converts pointer positions with the
 * current View. What the events say about the window itself is kept as flags in State, which the
 * owner reads between calls.
 */
#include "platform/window.h"

#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/screen.h"
#include "platform/sdl.h"

namespace platform {
namespace {

constexpr float kShape = engine::kScreenWidth / engine::kScreenHeight;
constexpr int kSmallestHeight = 320;
constexpr int kUsualHeight = 960;

/// SDL would fall back on drivers that show nothing, so only those with a display are named.
const char* DesktopDrivers() {
  // A driver chosen in the environment is taken as it is, without looking for a display.
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
  const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
  if (isSet("WAYLAND_DISPLAY")) return "wayland,x11";
  if (isSet("DISPLAY")) return "x11";
  throw std::runtime_error("there is no display to open a window on");
}

Subsystem StartVideo(const char* drivers) {
  // Override priority makes this list win over the environment, so the offscreen window stays
  // offscreen. The hints come before the subsystem starts because SDL reads the driver's name
  // then.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return {SDL_INIT_VIDEO, "reach the display"};
}

int WidthFor(int height) {
  return static_cast<int>(std::lround(static_cast<float>(height) * kShape));
}

int HeightForDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kUsualHeight;
  // Nine tenths of the usable height, then clamped: 1080 gives 972, while 300 gives 270 and is
  // raised to 320.
  return std::clamp(desktop.h * 9 / 10, kSmallestHeight, static_cast<int>(engine::kScreenHeight));
}

}  // namespace

struct Window::State {
  State(const char* drivers, bool onDisplay) : video(StartVideo(drivers)), onDisplay(onDisplay) {}

  void Open(const std::string& title, int width, int height, Uint32 flags) {
    window.reset(
        Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, flags | SDL_WINDOW_OPENGL),
                "open a window"));
    // SDL may start with text input on. Deliver turns it on when the screen wants typing.
    SDL_StopTextInput();
  }

  /// Events come in the desktop's points, which on a dense display are several pixels each.
  engine::Vec2 OnScreen(const Viewport& view, int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    // The half aims at the middle of the point. In a window 400 points and 800 pixels wide, x = 10
    // becomes 10.5 * 800 / 400 = pixel 21. The sizes start at 1 so that the division holds even if
    // SDL leaves them unset.
    return view.ToScreen(
        {(static_cast<float>(x) + 0.5f) * view.window.x / static_cast<float>(width),
         (static_cast<float>(y) + 0.5f) * view.window.y / static_cast<float>(height)});
  }

  void Notice(const SDL_WindowEvent& event, engine::World& world, engine::Screen& screen) {
    switch (event.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        damaged = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        world.SetFocused(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of a press begun here may go to another window.
        screen.CancelPointer();
        world.SetFocused(false);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        // The exchange pairs the calls: repeated minimise events pause once, and a restore or
        // maximise unpauses only if the window was minimised before.
        if (!std::exchange(minimised, true)) world.SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        if (std::exchange(minimised, false)) world.SetPaused(false);
        damaged = true;
        break;
    }
  }

  // Declared before the window, so that the window is destroyed while video still runs.
  Subsystem video;
  bool onDisplay;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  // Starts true, so the first TakeDamage asks for a frame.
  bool damaged = true;
  bool minimised = false;
  bool closed = false;
};

Window::Window(const std::string& title) : state(std::make_unique<State>(DesktopDrivers(), true)) {
  const int height = HeightForDesktop();
  // This size is in points. With high DPI allowed the drawable area can have more pixels, which is
  // why View asks for that size instead.
  state->Open(title, WidthFor(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(Native(), WidthFor(kSmallestHeight), kSmallestHeight);
}

Window::Window(int width, int height) {
  // Nobody reads this window's events, so an interrupt must end the program as it usually does.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Made here and not in an initialiser list, because the hint above has to be set before SDL
  // starts.
  state = std::make_unique<State>("offscreen", false);
  state->Open({}, width, height, SDL_WINDOW_HIDDEN);
}

Window::~Window() = default;

bool Window::IsOnDisplay() const { return state->onDisplay; }
SDL_Window* Window::Native() const { return state->window.get(); }
bool Window::TakeDamage() { return std::exchange(state->damaged, false); }
bool Window::IsMinimised() const { return state->minimised; }
bool Window::IsClosed() const { return state->closed; }

Viewport Window::View() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(Native(), &width, &height);
  return {width, height};
}

void Window::WaitForEvents(std::chrono::milliseconds atMost) {
  // With a null event SDL leaves what it finds in the queue for Deliver. The test matters for
  // negative times too, as SDL takes -1 to mean waiting without limit.
  if (atMost.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(atMost.count()));
}

void Window::Deliver(engine::World& world, engine::Screen& screen) {
  const bool typing = static_cast<bool>(screen.Typing());
  // Switches only when the two disagree, not on every call.
  if (typing != static_cast<bool>(SDL_IsTextInputActive())) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  // SDL reports the first finger on a touch screen as the mouse.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        state->closed = true;
        return;
      case SDL_WINDOWEVENT:
        state->Notice(event.window, world, screen);
        break;
      case SDL_RENDER_TARGETS_RESET:
        // The copy of the last frame and the masks' layers are gone.
        state->damaged = true;
        break;
      case SDL_MOUSEMOTION:
        screen.MovePointer(state->OnScreen(View(), event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // Returning leaves later events in SDL's queue. If a press and its release arrive
        // together, this call handles the press and the next one the release. Other buttons only
        // break, so the loop goes on.
        return screen.PressPointer(state->OnScreen(View(), event.button.x, event.button.y));
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return screen.ReleasePointer(state->OnScreen(View(), event.button.x, event.button.y));
      case SDL_MOUSEWHEEL:
        screen.TurnWheel(event.wheel.preciseY);
        break;
      case SDL_TEXTINPUT:
        screen.TypeText(event.text.text);
        break;
      case SDL_KEYDOWN:
        // Key repeats are not filtered out, so holding Backspace keeps sending it. Ordinary
        // characters come as SDL_TEXTINPUT instead.
        if (const SDL_Keycode key = event.key.keysym.sym; key == SDLK_BACKSPACE) {
          screen.PressKey(engine::EditKey::Backspace);
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
          screen.PressKey(engine::EditKey::Enter);
        }
        break;
    }
  }
}

bool OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
/// Once the graphics driver is unloaded, the leak checker takes all that it kept for our leaks.
extern "C" int dlclose(void*) { return 0; }
/// SDL leaves its message bus connected at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
// Keeps the leak checker from listing the suppressions it used.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
