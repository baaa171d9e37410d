/*
 * Holds one change and turns the time since its start into a progress for the motion: first the
 * pass and how far into it, then the direction, then the easing. The setters work on an expiring
 * tween and hand it on, so they chain on a fresh one.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/fault.h"

namespace engine {

Tween::Tween(AnyRef target, float seconds, std::function<Motion()> begin)
    : target(std::move(target)), seconds(std::max(seconds, 0.f)), begin(std::move(begin)) {
  if (!this->target) throw Fault("a tween has no target");
}

// Out of line: storyboards make hundreds of tweens, and would each carry copies of these.
Tween::Tween(const Tween&) = default;
Tween::Tween(Tween&&) noexcept = default;
Tween& Tween::operator=(const Tween&) = default;
Tween& Tween::operator=(Tween&&) noexcept = default;
Tween::~Tween() = default;

Tween Tween::Easing(Ease curve) && {
  ease = curve;
  return std::move(*this);
}

Tween Tween::Linear() && { return std::move(*this).Easing(Ease::Linear); }

Tween Tween::After(float delaySeconds) && {
  delay = delaySeconds;
  return std::move(*this);
}

Tween Tween::Repeat(int times, Loop kind) && {
  loops = times;
  loop = kind;
  return std::move(*this);
}

Tween Tween::OnComplete(std::function<void()> callback) && {
  onComplete = std::move(callback);
  return std::move(*this);
}

double Tween::Length() const {
  if (loops == kForever) return std::numeric_limits<double>::infinity();
  return static_cast<double>(seconds) * loops;
}

void Tween::ShowAt(double time) {
  if (!target) return;
  // Made once and kept, so repeats and rewinds go from the start value taken at first.
  if (!motion) motion = begin();
  if (time < 0) return motion(0);

  const bool ended = seconds == 0 || time + kInstant >= Length();
  // At the end the last pass is shown complete, not the next one at 0. With 2 seconds, a yoyo of 3
  // and a time of 3, `passes` is 1.5, `pass` is 1 and `t` is 0.5 on the way back.
  const double passes = ended ? loops : time / seconds;
  const double pass = ended ? passes - 1 : std::floor(passes);
  const bool backwards = loop == Loop::Yoyo && std::fmod(pass, 2) == 1;
  const auto t = static_cast<float>(passes - pass);
  motion(Eased(ease, backwards ? 1 - t : t));
}

}  // namespace engine
