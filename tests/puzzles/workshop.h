#pragma once

#include <string>

#include "core/obstruct.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "engine/ui/image.h"
#include "puzzles/answer.h"
#include "support/game_test.h"

namespace game {

/// The stage in content/, with a puzzle of every kind.
class Workshop : public GameTest {
 protected:
  /// Timings are right to within the frames at either end.
  static constexpr float kSlack = 2.5f * replay::kFrameSeconds;

  void SetUp() override { OpenStage("Workshop"); }

  void Visit(const std::string& view) {
    Room::instance->Warp(view);
    Step();
  }

  static Ref<SceneObject> ViewNamed(const std::string& view) {
    return Room::instance->rooms[view[0] - '1']->Child(view);
  }
  template <class Kind = Answer>
  static Ref<Kind> PuzzleIn(const std::string& view) {
    return ViewNamed(view)->Need<Kind>();
  }

  /// The puzzle of the current view.
  template <class Kind = Answer>
  static Ref<Kind> Puzzle() {
    return Room::instance->CurrentView()->Need<Kind>();
  }
  template <class Kind>
  Ref<Kind> Visit(const std::string& view) {
    Visit(view);
    return Puzzle<Kind>();
  }

  /// Taps the current puzzle's buttons, leaving `pause` seconds after each.
  void Enter(std::string_view buttons, float pause = 0.35f) {
    for (const char button : buttons) {
      Tap(*Puzzle()->Buttons()[button - '0']);
      Wait(pause);
    }
  }

  static bool IsLocked() { return Obstruct::instance->IsUp(); }

  float SecondsUntil(const std::function<bool()>& done) {
    const double start = TheWorld().Time().time;
    WaitUntil(done, "the moment to be timed", 10);
    return static_cast<float>(TheWorld().Time().time - start);
  }

  /// Sets the step of the puzzle in that view, as if it had been solved long ago.
  static void Skip(const std::string& view) {
    SaveManager::instance->SetEnableFlag(PuzzleIn(view)->enableFlagID);
  }

  /// The name of the sprite that an object shows; empty when it shows nothing.
  static std::string Showing(const Ref<SceneObject>& object) {
    const auto image = object->Need<Image>();
    return image->sprite && image->color.a > 0 ? image->sprite->name : "";
  }

  static List<std::string> Showing(const List<Ref<SceneObject>>& objects) {
    List<std::string> names;
    for (const auto& object : objects) names.push_back(Showing(object));
    return names;
  }
};

}  // namespace game
