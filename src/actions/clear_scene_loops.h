#pragma once

namespace game {

/// Whether the loops of a clear scene may start: only once its manager has taken down whatever
/// the game scene left running. The shell, which holds the clear scene, gives this.
class ClearSceneLoops {
 public:
  virtual ~ClearSceneLoops() = default;

  virtual bool MayStart() const = 0;
};

}  // namespace game
