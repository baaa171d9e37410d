// The preferences file as the next start finds it, whatever a crash or a stranger left there.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/storage/preferences.h"
#include "memory_files.h"
#include "quiet_log.h"

namespace {

constexpr const char* kPath = "/data/preferences.json";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFiles files;
  files.Write(kPath, {reinterpret_cast<const char*>(data), size});

  engine::Preferences read(files, kPath);
  read.Set("fuzzed", 1);
  read.Flush();

  // Whatever was taken in comes back the same after a flush.
  const engine::Preferences again(files, kPath);
  for (const char* key : {"SE", "BGM", "language", "fuzzed"}) {
    if (read.Has(key) != again.Has(key) || read.Number(key, -1) != again.Number(key, -1) ||
        read.Text(key, "-") != again.Text(key, "-")) {
      std::abort();
    }
  }
  return 0;
}
