#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actions/animation.h"
#include "actions/input_animation.h"
#include "engine/audio/sound_log.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "stages/generic_elements.h"
#include "support/world_test.h"

namespace stage_test {

using namespace game;

enum class Ends { Completing, Leaving, LeavingBanners, CompletingAndLeaving };

// In a row, `sounds` is every sound that starts, in order: "useItem 0 1 0". A row without it does
// not check them. Times are worked out by hand from what the class is meant to show.

/// A use, touch, answer or wrong-answer action, a switch's feedback or a get-item animation.
struct ActionRow {
  std::string name;
  /// From Play to its end, the wait before its storyboard included.
  double seconds;
  const char* sounds = nullptr;
  Ends ends = Ends::Completing;
  Settings settings = {};
};

struct PressRow {
  std::string name;
  int position;
  double seconds;
  const char* sounds = nullptr;
  /// Where the hint's replay takes another time.
  std::optional<double> replaySeconds = {};
  Settings settings = {};
};

struct LoopRow {
  std::string name;
  /// Of the puzzle on `refObj`.
  std::string answer;
  /// One cycle, and its sounds.
  double seconds;
  const char* sounds = nullptr;
  Settings settings = {};
  bool repeats = true;
};

/// Runs one stage's classes, one at a time, on a bare view with generic elements.
class Rig : public support::WorldTest {
 protected:
  explicit Rig(std::string stage);

  /// Each reports its end exactly once and on time, or leaves the stage then.
  void ExpectActions(const std::vector<ActionRow>& rows);
  /// Each takes its time, and the hint's replay of it is silent.
  void ExpectPresses(const std::vector<PressRow>& rows);
  /// Each runs a cycle on its view, in a hint's tile and in the zoomed picture of that.
  void ExpectLoops(const std::vector<LoopRow>& rows);
  /// It hides itself on time or when skipped, and leaves nothing running either way.
  void ExpectOpening(double seconds, const char* sounds, const Settings& settings = {});

  /// Starts afresh with that class on the current view, made ready as a scene's would be.
  template <class T = Action>
  Ref<T> Mount(const std::string& name, const Settings& settings = {},
               const std::string& answer = "") {
    return &dynamic_cast<T&>(MountAny(name, settings, answer));
  }

  /// Starts an action as its road does, and runs until it ends. Returns how long that took.
  double Perform(Action& action);
  /// Copies the view as the hint screen does, below "HintImage" or "HintUpImage".
  Ref<SceneObject> CopyToHint(const SceneObject& source, const std::string& picture = "HintImage");
  void SetFlag(float id);
  /// Since Mount.
  std::string Heard() const;

  /// The current view, a close-up. A tap action is on its child "region", an opening under the
  /// guide, and everything else on the view itself.
  Ref<SceneObject> view;
  /// On `refObj`, and for an answer action on the view too. Its `openTouch` is a door.
  Ref<SceneObject> puzzle;
  int completions = 0;
  engine::SoundLog sounds;

 private:
  Component& MountAny(const std::string& name, const Settings& settings, const std::string& answer);
  void AddSounds();
  void AddManagers();
  void ExpectHeard(const char* expected) const;
  /// In long strides: a sequence gives the same result whatever the frames.
  void Stride(double seconds);

  std::string stage;
};

}  // namespace stage_test
