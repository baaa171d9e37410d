// The save file as the next start finds it: the game reads every entry as its kind, saves, and must
// find the same entries on the start after that.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/save_data.h"
#include "core/save_file.h"
#include "core/save_manager.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "memory_files.h"
#include "no_scenes.h"
#include "quiet_log.h"
#include "services/services.h"
#include "shell/version_stamp.h"

namespace game {
namespace {

constexpr const char* kData = "/data";
const std::string kSavePath = std::string(kData) + "/Latchkey.Latchkey.savedata.json";

struct Machine {
  fuzz::MemoryFiles files;
  Registry classes;
  fuzz::NoScenes scenes;
  services::Services services{{}, {.dataFolder = kData}};

  /// One start of the game, until the World ends.
  World Start() {
    return World({classes, scenes, files, kData, [] { return DateTime{}; }});
  }
};

/// What the game makes of each entry, whichever kind it is meant to be.
void ReadEveryEntry() {
  for (const std::string& key : SaveData::Keys()) {
    static_cast<void>(SaveData::GetInt(key));
    static_cast<void>(SaveData::GetLong(key));
    static_cast<void>(SaveData::GetFloat(key));
    static_cast<void>(SaveData::GetClass<NewFlags>(key));
    static_cast<void>(SaveData::GetList<float>(key));
    if (key.starts_with(kStampKeyPrefix)) {
      static_cast<void>(StoredStamp(key.substr(kStampKeyPrefix.size())));
    }
  }
}

SaveEntries Everything() {
  SaveEntries entries;
  for (const std::string& key : SaveData::Keys()) entries[key] = SaveData::GetString(key);
  return entries;
}

}  // namespace
}  // namespace game

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static game::Machine machine;
  machine.files.Clear();
  machine.files.Write(game::kSavePath, {reinterpret_cast<const char*>(data), size});

  game::SaveEntries before;
  {
    const game::World world = machine.Start();
    game::ReadEveryEntry();
    before = game::Everything();
    game::SaveData::Save();
  }
  const game::World world = machine.Start();
  if (game::Everything() != before) std::abort();
  return 0;
}
