#pragma once

#include <string>

#include "services/content_store.h"

namespace services {

/// Values that we can change after the app has shipped.
class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;

  /// Always fetches anew. The values in use stay as they are until Activate.
  virtual Request Fetch() = 0;
  /// Puts the last fetch to use. Throws std::runtime_error when that failed or makes no sense.
  virtual void Activate() = 0;
  /// Empty for a key that is not published.
  virtual std::string Text(const std::string& key) const = 0;
};

/// Reads "settings.json" in the store: one JSON object of keys and values.
std::unique_ptr<RemoteSettings> MakeStoreSettings(ContentStore& store);

}  // namespace services
