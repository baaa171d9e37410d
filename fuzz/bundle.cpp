// A downloaded bundle as it is checked before it enters the cache: opened, and every scene in it
// built against the game's own classes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/bundle_library.h"
#include "engine/assets/zip.h"
#include "engine/base/fault.h"
#include "engine/scene/registry.h"
#include "memory_files.h"
#include "quiet_log.h"
#include "stages/register.h"

namespace {

constexpr const char* kContent = "/content";

struct Library {
  Library() {
    game::RegisterGameClasses(classes);
    files.Write(std::string(kContent) + "/app.bundle",
                engine::Zip({{"manifest.json", R"({"format":1,"sprites":{},"clips":{}})"},
                             {"scenes/SelectScene", R"({"objects":[{"name":"List"}]})"}}));
    bundles.emplace(classes, files, engine::LibraryOptions{.contentFolder = kContent});
  }

  engine::Registry classes;
  fuzz::MemoryFiles files;
  std::optional<engine::BundleLibrary> bundles;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Library library;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const auto bundle = engine::Bundle::Open(bytes);
    // The bundle lists no scenes of its own, but it has passed the unzip that this repeats.
    for (const auto& [name, entry] : engine::Unzip(bytes, {1 << 20, 1 << 30, 1 << 30})) {
      if (!name.starts_with(engine::Bundle::kScenes)) continue;
      try {
        library.bundles->Verify(*bundle, name.substr(engine::Bundle::kScenes.size()));
      } catch (const engine::Fault&) {
      }
    }
  } catch (const engine::Fault&) {
  }
  return 0;
}
