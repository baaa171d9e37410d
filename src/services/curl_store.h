#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "services/content_store.h"

namespace services {

struct StoreOptions {
  /// A file://, http:// or https:// folder, laid out as the packer writes it.
  std::string url;
  /// How long a server may stay silent before it is given up.
  std::chrono::milliseconds patience{8000};
};

/// A store on any static web server, or in a folder. Each request runs on a thread of its own.
std::unique_ptr<ContentStore> MakeCurlStore(StoreOptions options);

}  // namespace services
