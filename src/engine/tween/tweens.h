#pragma once

#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/tween/sequence.h"

namespace engine {

/// Every sequence of a World. They run oldest first, so the later one wins a shared target.
class Tweens {
 public:
  Tweens() = default;
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  Sequence NewSequence(Entity& owner);
  void Advance(const Clock& clock);
  void KillAll();
  /// Makes room ahead of time. It is no limit: nothing is ever dropped.
  void SetCapacity(int tweens, int sequences);

 private:
  std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace engine
