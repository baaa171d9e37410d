#pragma once

#include <filesystem>
#include <string>

#include "core/save_data.h"
#include "engine/storage/file_system.h"
#include "services/services.h"
#include "services/url.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"

namespace game {

/// The app without ads, and with a copy of the store that the test may tamper with.
class ShellTest : public GameTest {
 protected:
  ShellTest() {
    std::filesystem::copy(options.contentFolder + "/store", store.path,
                          std::filesystem::copy_options::recursive);
    options.store = services::FileUrl(store.path);
    options.noAds = true;
  }

  void Choose(const std::string& stage) {
    Tap("Entries/" + stage);
    Tap("StartDialog/Start");
  }

  void WaitToSee(const std::string& object) {
    WaitUntil([&] { return IsShown(object); }, object);
  }

  void Publish(const std::string& path, std::string_view bytes) {
    disk.Write(store.path + "/" + path, bytes);
  }

  /// Changes what the app was built with, from the next start on.
  void BuildWith(std::function<void(services::Services&)> change) {
    beforeFirstScene = [change] { change(services::Get()); };
  }

  support::ScratchFolder store;
  Disk disk{Disk::Sync::Never};
};

}  // namespace game
