#pragma once

#include "core/vocabulary.h"
#include "services/content_store.h"

namespace game {

/// Ends when the request does, which may be at once.
inline Routine Completion(services::Request request) {
  while (!request->Done()) co_await NextFrame();
}

}  // namespace game
