#pragma once

#include <stdexcept>

namespace engine {

/// A mistake in a scene or a script: a missing object, an index past a list. It ends the callback
/// it happens in and is logged with that object's path; the frame goes on.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
