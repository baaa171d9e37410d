#pragma once

#include "services/browser.h"
#include "services/curl_store.h"
#include "services/services.h"

namespace engine {
class FileSystem;
}

namespace services {

/// Fills in our own implementation of every service. The screen capture is the renderer's to add.
void Connect(Services& services, engine::FileSystem& files, StoreOptions store,
             Browser::Launcher launcher);

}  // namespace services
