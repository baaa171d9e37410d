/*
 * Sends an address to the launcher only after IsWebUrl accepts it; a refusal and a failed launch
 * are just logged.
 */
#include "services/browser.h"

#include "engine/base/log.h"
#include "services/url.h"

namespace services {

void Browser::Open(const std::string& url) const {
  if (!IsWebUrl(url)) {
    engine::LogError("Not a web address: \"{}\"", url);
  } else if (!launch(url)) {
    engine::LogError("Could not open {}", url);
  }
}

}  // namespace services
