#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/assets/sprite.h"
#include "platform/pixels.h"

namespace platform {

/// Decodes pictures on a thread of its own before they are asked for.
class BackgroundDecoder {
 public:
  /// Replaces the list, and drops what was decoded for the last one and is not on this one. It
  /// works from the front until it holds as much as its budget allows.
  void Expect(std::vector<engine::SpriteRef> sprites);

  /// Decodes the picture now if the thread has not got to it.
  Pixels Take(const engine::SpriteRef& sprite);
  /// One of the pictures that the thread has finished, no larger than this, without waiting.
  std::optional<std::pair<engine::SpriteRef, Pixels>> TakeReady(std::size_t atMostBytes);

 private:
  void Work(std::stop_token stop);
  bool HasRoom() const;

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<engine::SpriteRef> waiting;
  engine::SpriteRef underWay;
  std::map<engine::SpriteRef, Pixels> ready;
  std::jthread thread;
};

}  // namespace platform
