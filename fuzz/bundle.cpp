// A downloaded bundle as it is checked before it enters the cache: opened, and every scene in it
// built against the game's own classes. Most changes are made inside an entry and zipped again, as
// the checksums would refuse nearly every change made to the archive's bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "engine/assets/bundle_library.h"
#include "engine/assets/zip.h"
#include "engine/base/fault.h"
#include "engine/scene/registry.h"
#include "memory_files.h"
#include "quiet_log.h"
#include "stages/register.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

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

constexpr engine::ZipLimits kAnySize{1 << 20, 1 << 30, 1 << 30};

/// Changes the bytes of one entry and zips the bundle again; false if the bytes are no archive.
bool MutateEntry(std::string& bundle, std::size_t maxSize, unsigned seed) {
  try {
    engine::ZipEntries entries = engine::Unzip(bundle, kAnySize);
    if (entries.empty()) return false;
    std::minstd_rand dice(seed);
    auto entry = std::next(entries.begin(), static_cast<long>(dice() % entries.size()));
    std::string& bytes = entry->second;
    const std::size_t size = bytes.size();
    bytes.resize(size + 256);
    bytes.resize(
        LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    std::string zipped = engine::Zip(entries);
    if (zipped.size() > maxSize) return false;
    bundle = std::move(zipped);
    return true;
  } catch (const engine::Fault&) {
    return false;
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  std::string bundle(reinterpret_cast<const char*>(data), size);
  if (seed % 8 == 0 || !MutateEntry(bundle, maxSize, seed)) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  std::memcpy(data, bundle.data(), bundle.size());
  return bundle.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Library library;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const auto bundle = engine::Bundle::Open(bytes);
    // The bundle lists no scenes of its own, but it has passed the unzip that this repeats.
    for (const auto& [name, entry] : engine::Unzip(bytes, kAnySize)) {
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
