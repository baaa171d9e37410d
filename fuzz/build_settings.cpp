// The build's settings.json as the app reads it on start: anything it does not know is named in a
// clear error.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "quiet_log.h"
#include "services/build_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    static_cast<void>(services::ParseBuildSettings({reinterpret_cast<const char*>(data), size}));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
