// The store's settings.json as it is fetched and put to use: the minimum version that it publishes
// decides whether the game asks to be updated.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "canned_store.h"
#include "quiet_log.h"
#include "services/remote_settings.h"
#include "shell/remote_config_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CannedStore store;
  store.document.assign(reinterpret_cast<const char*>(data), size);
  const auto settings = services::MakeStoreSettings(store);
  const auto fetched = settings->Fetch();
  try {
    settings->Activate();
  } catch (const std::runtime_error&) {
    return 0;
  }
  const std::string minimum = settings->Text(game::RemoteConfigManager::GetPlatformKey());
  static_cast<void>(game::RemoteConfigManager::NeedUpdate("1.0.0", minimum));
  static_cast<void>(game::RemoteConfigManager::NeedUpdate(minimum, "1.4.2"));
  return 0;
}
