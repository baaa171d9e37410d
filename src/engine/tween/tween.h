#pragma once

#include <functional>
#include <utility>

#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace engine {

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// One change over time, as motions.h and fades.h describe them. It does nothing until it is put
/// in a Sequence or given to Component::Animate.
class [[nodiscard]] Tween {
 public:
  /// Puts the target at a point of the way: 0 is the start and 1 the end.
  using Motion = std::function<void(float progress)>;

  /// `begin` is called when the tween first runs, and takes the start value then. Once the target
  /// is destroyed the tween only takes up time.
  Tween(AnyRef target, float seconds, std::function<Motion()> begin);
  Tween(const Tween&);
  Tween(Tween&&) noexcept;
  Tween& operator=(const Tween&);
  Tween& operator=(Tween&&) noexcept;
  ~Tween();

  Tween Easing(Ease curve) &&;
  Tween Linear() &&;
  /// A wait in front of it, which also delays whatever is joined to it.
  Tween After(float delaySeconds) &&;
  Tween Repeat(int times, Loop kind = Loop::Restart) &&;
  Tween OnComplete(std::function<void()> callback) &&;

 private:
  friend class Timeline;

  /// With its repeats.
  double Length() const;
  /// Shows it as it is that long after its start.
  void ShowAt(double time);

  AnyRef target;
  float seconds;
  std::function<Motion()> begin;
  Motion motion;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  std::function<void()> onComplete;
};

}  // namespace engine
