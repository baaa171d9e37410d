#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/save_manager.h"
#include "engine/storage/file_system.h"
#include "support/game_test.h"

namespace game {

/// Plays the small test stage, whose stage.yaml tells its story.
class AtticTest : public GameTest {
 protected:
  struct Move {
    std::string_view step;
    /// From wall 1 and back to it.
    std::string_view taps;
  };

  static constexpr std::array<Move, 6> kWayToTheExit{{
      {"takeKey", "tap key CloseButton"},
      {"unlockChest", "tap 12; use key lock; back"},
      {"takeHandle", "tap 12 chest handle CloseButton; back"},
      {"dials", "right; tap 21; press 21 0111; tap CloseButton; back; left"},
      {"makeHammer", "inspect handle; use head fitHead; tap CloseButton"},
      {"breakJar", "right 2; tap 5 51; use hammer jar; tap CloseButton; back; left 2"},
  }};

  /// The steps' flags and the items' numbers.
  static constexpr float kTakeKey = 1, kUnlockChest = 2, kTakeHandle = 3, kBreakJar = 6, kLeave = 7;
  static constexpr auto kKey = Item::Name::one, kHandle = Item::Name::two,
                        kHead = Item::Name::three, kBell = Item::Name::five;

  void SetUp() override { OpenStage("Attic"); }

  /// From the start, up to and including that step.
  void PlayThrough(std::string_view lastStep) {
    for (const Move& move : kWayToTheExit) {
      Play(move.taps);
      WaitUntilIdle();
      if (move.step == lastStep) return;
    }
  }

  static SaveManager& Flags() { return *SaveManager::instance; }

  static std::string SavePath() {
    return TheWorld().DataFolder() + "/Latchkey.Latchkey.savedata.json";
  }

  /// Starts the app again on a save file with these bytes.
  void RestartWithSave(std::string_view bytes) {
    const std::string path = SavePath();
    Quit();
    disk.Write(path, bytes);
    Start();
  }

  Disk disk{Disk::Sync::Never};
};

}  // namespace game
