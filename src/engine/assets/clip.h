#pragma once

#include <memory>
#include <string>

namespace engine {

/// One sound. Its length is known without decoding it, so sources behave alike with no device.
struct Clip {
  std::string name;
  float seconds = 0;
  std::string encoded;
};

using ClipRef = std::shared_ptr<const Clip>;

}  // namespace engine
