/*
 * Runs the game in a window by the real clock. One object owns the app and the devices around it,
 * and its loop hands each frame's draw list from the app to the renderer, sleeps, then delivers
 * the window's input to the world and screen. A single stamp of the last frame sets both the next
 * step's length and the next wake-up.
 */
#include "app/desktop.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include "app/app.h"
#include "engine/assets/upcoming_pictures.h"
#include "engine/storage/file_system.h"
#include "engine/ui/screen.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/speakers.h"
#include "platform/window.h"
#include "services/services.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

constexpr auto kFrame = 16ms;
/// Once nothing has moved for a while, the game is woken less often. Input wakes it at once.
constexpr auto kRestAfter = 2s;
constexpr auto kRestingFrame = 50ms;
/// A stall, such as a scene's loading, does not make what was moving jump.
constexpr std::chrono::duration<float> kLongestFrame = 100ms;

engine::DateTime SystemCalendar() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {now, static_cast<int>(local.tm_gmtoff)};
}

class Desktop {
 public:
  explicit Desktop(const Options& options)
      : app(options, {.files = disk,
                      .fonts = fonts,
                      .calendar = SystemCalendar,
                      .seed = std::random_device()(),
                      .openLink = platform::OpenInBrowser,
                      .capture = [this](const engine::DrawList& list) {
                        return platform::EncodePng(renderer.Capture(list));
                      }}) {
    renderer.CheckEachFrame(options.checkDrawing);
  }

  void Play() {
    while (!window.IsClosed()) {
      if (window.IsMinimised()) {
        speakers.Follow({});
        window.WaitForEvents(1h);
        // Drops the time spent minimised, which the next step would otherwise count, up to
        // kLongestFrame.
        lastFrame = WallClock::now();
      } else {
        RunFrame();
        SleepUntilNextFrame();
      }
      window.Deliver(engine::TheWorld(), engine::TheScreen());
    }
    engine::TheWorld().Quit();
  }

 private:
  void RunFrame() {
    const auto now = WallClock::now();
    const std::chrono::duration<float> passed = now - std::exchange(lastFrame, now);
    engine::TheScreen().SetPixelsPerUnit(window.View().PixelsPerUnit());
    const engine::DrawList& list = app.Step(std::min(passed, kLongestFrame).count());

    speakers.Follow(engine::CurrentVoices());
    // Each true from Present starts the count towards kRestAfter again.
    if (renderer.Present(list)) lastChange = now;
    renderer.Expect(engine::TakeExpectedPictures());
  }

  // The stamp dates from the start of the frame, so the frame's own work counts towards the 16 ms.
  // At rest the wait for events adds up to 34 ms more, which makes 50 in all.
  void SleepUntilNextFrame() {
    std::this_thread::sleep_until(lastFrame + kFrame);
    if (lastFrame - lastChange > kRestAfter) window.WaitForEvents(kRestingFrame - kFrame);
  }

  // The order matters: the app takes references to the disk and the fonts, and the window's title
  // comes from services that live with the app. The capture callback reaches the renderer, which
  // is built after the app, so it must not be called during the app's construction.
  engine::Disk disk;
  platform::Fonts fonts;
  App app;
  platform::Window window{services::Get().build.productName};
  platform::Renderer renderer{window, fonts};
  platform::Speakers speakers;
  WallClock::time_point lastFrame = WallClock::now();
  WallClock::time_point lastChange = lastFrame;
};

}  // namespace

void PlayOnDesktop(const Options& options) { Desktop(options).Play(); }

}  // namespace app
