#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/audio/sound_log.h"
#include "engine/scene/world.h"
#include "platform/pixels.h"

namespace replay {

/// Something that was to be done, or to be so, and is not.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr float kFrameSeconds = 1.f / 60;
/// How much game time anything that waits allows by default.
inline constexpr float kPatienceSeconds = 60;

/// The real app on a stepped clock, in English, in a throw-away folder. It has no window, and makes
/// a renderer only for a screenshot.
class Session {
 public:
  Session();
  virtual ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// These count from the next start.
  app::Options options;
  /// Stands in for the disk when set, and must outlive the app.
  engine::FileSystem* files = nullptr;
  /// Registers classes beyond the game's own.
  std::function<void(engine::Registry&)> addClasses;
  /// Runs when the services and the World exist, ahead of the first scene.
  std::function<void()> beforeFirstScene;
  std::uint64_t seed = 1;

  /// Starts the app and runs its first frame, after quitting it if it is running.
  void Start();
  /// The same, in a scene of choice; later starts go there too.
  void StartIn(std::string scene);
  void Quit();
  /// Ends the app without a word to it.
  void Crash();
  /// Quits, and starts again on the same data.
  void Restart() { Start(); }
  bool IsRunning() const;
  /// As when the window is minimised and restored.
  void PauseAndResume();

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Steps until `done`. Fails with "waited in vain for <what>".
  void WaitUntil(const std::function<bool()>& done, std::string_view what,
                 float patience = kPatienceSeconds);

  /// Sets the calendar, which then runs with the frames. It begins at noon on 1 June 2025, UTC.
  void SetCalendar(engine::DateTime now);
  engine::DateTime Calendar() const;

  /// A PNG of 750 x 1334 pixels, one for each unit of the screen.
  void Screenshot(const std::string& path);
  /// The same pixels, as they are.
  platform::Pixels Picture();

  /// The errors logged so far and not yet taken.
  std::vector<std::string> Errors() const;
  /// Takes those that hold the text, and says how many they were.
  int TakeErrors(std::string_view text = {});
  /// Every line so far, of any level, and how many of them hold a text.
  std::vector<std::string> Logged() const;
  int TimesLogged(std::string_view text) const;

  engine::SoundLog sounds;
  /// What the game has asked the browser to open.
  std::vector<std::string> openedLinks;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace replay
