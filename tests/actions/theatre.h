#pragma once

#include <fmt/format.h>

#include <string>

#include "core/fade_manager.h"
#include "core/obstruct.h"
#include "core/room.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

/// The test stage, which has a close-up for each shared action and loop.
class Theatre : public GameTest {
 protected:
  /// A few frames go to routines, sequences and delayed calls starting one another.
  static constexpr double kSlack = 6 * replay::kFrameSeconds;

  /// A new game, holding what `taken` names.
  void Begin(const std::vector<std::string>& taken = {}) {
    OpenStage("Theatre");
    for (const std::string& item : taken) {
      Tap(item + "Touch");
      Tap("ItemDialog/CloseButton");
    }
  }

  /// The walls have no regions that lead to the close-ups.
  void GoTo(const std::string& view) {
    game::Room::instance->Warp(view);
    Step();
    sounds.Clear();
  }

  static double Now() { return engine::TheWorld().Time().realTime; }

  /// Waits until the input is free again or the stage is being left, and says when that was.
  double WaitForTheEnd() {
    WaitUntil([] { return !game::Obstruct::instance->IsUp() || game::FadeManager::IsFadingOut(); },
              "the action to end");
    return Now();
  }

  /// Of an element's picture, whether or not its view is shown.
  float Alpha(const std::string& element) const { return The<engine::Image>(element)->color.a; }

  std::string Heard() const { return fmt::to_string(fmt::join(sounds.Heard(), " ")); }
};
