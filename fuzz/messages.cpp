// The store's messages.json as a subscribed device polls it: each message that it lists arrives
// once, and the ids that have arrived are remembered in a file of their own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "canned_store.h"
#include "memory_files.h"
#include "quiet_log.h"
#include "services/messaging.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CannedStore store;
  store.document.assign(reinterpret_cast<const char*>(data), size);
  fuzz::MemoryFiles files;
  std::multiset<std::string> heard;
  for (int start = 0; start < 2; ++start) {
    const auto messaging = services::MakeStoreMessaging(store, files, "/data/messages.json");
    messaging->Subscribe(
        {.onToken = [](const std::string&) {},
         .onMessage = [&](const services::PushMessage& message) { heard.insert(message.id); }});
    messaging->Update(0);
    messaging->Update(300);
  }
  for (const std::string& id : heard) {
    if (heard.count(id) > 1) std::abort();
  }
  return 0;
}
