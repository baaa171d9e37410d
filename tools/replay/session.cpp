/*
 * Runs the app inside this process and moves it on frame by frame. State keeps what outlasts a
 * single run, such as the log, the scratch folder, the fonts and the calendar, while the app and
 * its Plug are made anew by each Start. Game time passes only in Step, which the waits go through,
 * and the calendar counts the same frames. Quit tells the World before the app is destroyed; Crash
 * cuts off its writes instead.
 */
#include "replay/session.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/storage/file_system.h"
#include "engine/storage/scratch_folder.h"
#include "engine/ui/screen.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace replay {
namespace {

using namespace engine;

constexpr DateTime kFirstMoment{1'748'779'200};

/// A crashed app's destructors still run, but nothing that they write may reach the disk.
class Plug final : public FileSystem {
 public:
  explicit Plug(FileSystem& files) : files(files) {}
  // Lasts for the life of this Plug: later writes, renames and removals are dropped silently,
  // while reads still work. The next Start makes a new one.
  void Pull() { isIn = false; }

  std::optional<std::string> Read(const std::string& path) override { return files.Read(path); }
  bool Exists(const std::string& path) override { return files.Exists(path); }
  std::vector<std::string> Names(const std::string& folder) override { return files.Names(folder); }
  void Write(const std::string& path, std::string_view bytes) override {
    if (isIn) files.Write(path, bytes);
  }
  void Rename(const std::string& from, const std::string& to) override {
    if (isIn) files.Rename(from, to);
  }
  void Remove(const std::string& path) override {
    if (isIn) files.Remove(path);
  }

 private:
  FileSystem& files;
  bool isIn = true;
};

// The window stands before the renderer because members are built in that order and the renderer
// is given the window.
struct Camera {
  explicit Camera(platform::Fonts& fonts) : renderer(window, fonts) {}

  platform::Window window{static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)};
  platform::Renderer renderer;
};

// The result keeps only a view, so the text must outlive it. An empty text is found in every line,
// which is how TakeErrors() without an argument takes them all.
auto Holding(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

struct Session::State {
  platform::Pixels Picture(const DrawList& list) {
    // Made at the first picture and then kept, also across restarts.
    if (!camera) camera.emplace(fonts);
    return camera->renderer.Capture(list);
  }
  std::string Capture(const DrawList& list) { return platform::EncodePng(Picture(list)); }

  // Held by the log callback and by each reader of the two lists; readers outside get copies.
  mutable std::mutex logMutex;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  // Declared after the lists that it fills and before the app, so on destruction the app can still
  // log, and the redirect ends before the lists do.
  LogRedirect log{[this](LogLevel level, std::string_view message) {
    const std::scoped_lock lock(logMutex);
    lines.emplace_back(message);
    if (level == LogLevel::Error) errors.emplace_back(message);
  }};

  ScratchFolder folder;
  Disk disk{Disk::Sync::Never};
  platform::Fonts fonts;
  std::optional<Camera> camera;
  DateTime calendarSetTo = kFirstMoment;
  std::int64_t framesSinceSet = 0;
  // Must stand before the app, which holds a reference to it and so has to be destroyed first.
  std::optional<Plug> plug;
  std::optional<app::App> app;
};

Session::Session() : state(std::make_unique<State>()) {
  options.language = "en";
  options.contentFolder = app::ShippedContentFolder();
  options.dataFolder = state->folder.path + "/data";
  options.cacheFolder = state->folder.path + "/cache";
}

Session::~Session() = default;

void Session::Start() {
  // The old app has to go first: the arguments below replace the Plug, which it would still be
  // using.
  Quit();
  const auto openLink = [this](const std::string& url) {
    openedLinks.push_back(url);
    return true;
  };
  state->app.emplace(
      options,
      app::Machine{.files = state->plug.emplace(files ? *files : state->disk),
                   .fonts = state->fonts,
                   .calendar = [this] { return Calendar(); },
                   .seed = seed,
                   .openLink = openLink,
                   .capture = [this](const DrawList& list) { return state->Capture(list); },
                   .waitsForNetwork = true,
                   .addClasses = addClasses});
  // The app exists by now, but its first frame runs only in the Step below.
  if (beforeFirstScene) beforeFirstScene();
  Step();
}

void Session::StartIn(std::string scene) {
  options.firstScene = std::move(scene);
  Start();
}

void Session::Quit() {
  if (IsRunning()) TheWorld().Quit();
  state->app.reset();
}

void Session::Crash() {
  // Has to come before the reset, since that is where the destructors run and may write.
  if (IsRunning()) state->plug->Pull();
  state->app.reset();
}

bool Session::IsRunning() const { return state->app.has_value(); }

// Focus goes before the pause and returns after it. The pointer is cancelled first, so no press is
// carried across, and one frame then runs in the resumed state.
void Session::PauseAndResume() {
  TheScreen().CancelPointer();
  TheWorld().SetFocused(false);
  TheWorld().SetPaused(true);
  TheWorld().SetPaused(false);
  TheWorld().SetFocused(true);
  Step();
}

void Session::Step(int frames) {
  if (!IsRunning()) throw Failure("the app is not running");
  for (int frame = 0; frame < frames; ++frame) {
    // Counted before the frame runs, so a calendar read within the frame already includes it.
    ++state->framesSinceSet;
    state->app->Step(kFrameSeconds);
  }
}

void Session::Wait(float seconds) {
  // Rounds up to whole frames, less a little slack so that float error adds none: 0.5 seconds is
  // 30 frames, 0.51 is 31, and 0 is none.
  Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 0.01f)));
}

// Tests the condition before each step, so one that already holds costs no frame, and the last
// frame allowed still counts. The default of 60 seconds is 3600 frames.
void Session::WaitUntil(const std::function<bool()>& done, std::string_view what, float patience) {
  for (int frames = 0; !done(); ++frames) {
    if (static_cast<float>(frames) * kFrameSeconds >= patience) {
      throw Failure(fmt::format("waited in vain for {}", what));
    }
    Step();
  }
}

void Session::SetCalendar(DateTime now) {
  state->calendarSetTo = now;
  state->framesSinceSet = 0;
}

DateTime Session::Calendar() const {
  DateTime now = state->calendarSetTo;
  // Whole seconds only, at 60 frames each: 150 frames add 2.
  now.unixSeconds += state->framesSinceSet / std::lround(1 / kFrameSeconds);
  return now;
}

void Session::Screenshot(const std::string& path) {
  state->disk.Write(path, state->Capture(TheScreen().Draw()));
}

platform::Pixels Session::Picture() { return state->Picture(TheScreen().Draw()); }

std::vector<std::string> Session::Errors() const {
  const std::scoped_lock lock(state->logMutex);
  return state->errors;
}

int Session::TakeErrors(std::string_view text) {
  const std::scoped_lock lock(state->logMutex);
  return static_cast<int>(std::erase_if(state->errors, Holding(text)));
}

std::vector<std::string> Session::Logged() const {
  const std::scoped_lock lock(state->logMutex);
  return state->lines;
}

int Session::TimesLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(Logged(), Holding(text)));
}

}  // namespace replay
