/*
 * Lays steps out in time and plays them pass by pass. Advance splits a frame into passes,
 * PlayPassTo goes from one start or end to the next, ShowRunning writes the values and Call makes
 * the callbacks. When Call reports that a callback has interfered, false travels back up and
 * Advance stops at once.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"

namespace engine {

// `order` and `running` point into `steps`, and adding a step may move them all. After a rewind
// steps can be added again, since the next pass builds both lists anew.
void Timeline::RequireUnbegun() const {
  if (begun) throw Fault("a step was added to a sequence that has begun");
}

void Timeline::Append(Tween tween) {
  lastStart = length;
  Join(std::move(tween));
}

void Timeline::Join(Tween tween) {
  RequireUnbegun();
  // After a tween of 2 seconds, joining one of 1 second with a delay of 0.5 puts it from 0.5 to
  // 1.5 and leaves the length at 2.
  lastStart += tween.delay;
  const double tweenLength = tween.Length();
  length = std::max(length, lastStart + tweenLength);
  steps.push_back({.start = lastStart, .length = tweenLength, .tween = std::move(tween)});
}

void Timeline::AppendWait(float seconds) {
  RequireUnbegun();
  lastStart = length;
  length += std::max(seconds, 0.f);
}

void Timeline::AppendCallback(std::function<void()> callback) {
  AppendWait(0);
  steps.push_back({.start = length, .callback = std::move(callback)});
}

void Timeline::PrependWait(float seconds) {
  RequireUnbegun();
  for (Step& step : steps) step.start += seconds;
  lastStart += seconds;
  length += seconds;
}

void Timeline::FollowOwners() {
  if (!owner || (tie && !*tie)) return Discard();
  if (pausesWithTie && !(*tie)->IsActive()) playing = false;
}

void Timeline::Advance(double seconds) {
  if (!begun) BeginPass();

  double time = position + seconds;
  // What goes beyond the end carries over: at 1.5 of 2 seconds, a frame of 1 plays to 2 and then
  // 0.5 of the next pass.
  while (PlayPassTo(std::min(time, length)) && time + kInstant >= length) {
    if (loops != kForever && pass + 1 >= loops) {
      Discard();
      Call(onComplete);
      return;
    }
    time = std::max(time - length, 0.0);
    if (loop == Loop::Restart) RestoreStartValues();
    ++pass;
    BeginPass();
    // With no length to use the time up, an endless sequence makes one pass a frame.
    if (loops == kForever && length < kInstant) return;
  }
}

double Timeline::StartInPass(const Step& step) const {
  // On the way back a step starts where it ended: in a length of 5, one from 1 to 3 starts at 2.
  return Backwards() ? length - step.start - step.length : step.start;
}

void Timeline::BeginPass() {
  begun = true;
  position = 0;
  started = 0;
  running.clear();
  order.clear();
  for (Step& step : steps) order.push_back(&step);
  if (Backwards()) std::ranges::reverse(order);

  // An insertion sort: the steps are all but in order, and those of one instant must stay so.
  for (std::size_t i = 1; i < order.size(); ++i) {
    for (auto j = i; j > 0 && StartInPass(*order[j]) + kInstant < StartInPass(*order[j - 1]); --j) {
      std::swap(order[j], order[j - 1]);
    }
  }
}

bool Timeline::PlayPassTo(double time) {
  while (true) {
    const double nextStart = started < order.size() ? StartInPass(*order[started]) : INFINITY;
    double next = std::min(time, nextStart);
    for (const Step* step : running) next = std::min(next, StartInPass(*step) + step->length);
    position = std::max(position, next);
    // Steps that end now must be shown before the next one begins, or it could take its start
    // value from an unfinished tween.
    if (!ShowRunning()) return false;

    if (nextStart <= position + kInstant) {
      Step& step = *order[started++];
      if (step.tween) running.push_back(&step);
      // Where a yoyo turns round, the pass before has already made the call.
      const bool atTurn = loop == Loop::Yoyo && pass > 0 && nextStart < kInstant;
      if (!atTurn && !Call(step.callback)) return false;
    } else if (position >= time) {
      return true;
    }
  }
}

bool Timeline::ShowRunning() {
  for (std::size_t i = 0; i < running.size();) {
    Step& step = *running[i];
    const double elapsed = std::max(position - StartInPass(step), 0.0);
    const bool ended = elapsed + kInstant >= step.length;
    if (Backwards()) {
      // -1 asks for the start value itself; 0 would show a tween without length at its end.
      step.tween->ShowAt(ended ? -1 : step.length - elapsed);
    } else {
      step.tween->ShowAt(elapsed);
    }
    if (!ended) {
      ++i;
      continue;
    }
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    if (!Backwards() && !Call(step.tween->onComplete)) return false;
  }
  return true;
}

bool Timeline::Call(const std::function<void()>& callback) {
  const int rewindsBefore = rewinds;
  if (callback && owner) Guard(*owner.Live(), callback);
  // The count catches a callback that rewinds and then resumes, after which `playing` alone would
  // look unchanged.
  return playing && rewinds == rewindsBefore;
}

void Timeline::RestoreStartValues() {
  if (Backwards()) {
    // Every tween has run by now: line them up as a finished forward pass would have left them.
    --pass;
    BeginPass();
    started = order.size();
  }
  // Latest first, so where two tweens drive one field, the start value of the earlier one is
  // written last and stays.
  while (started > 0) {
    Step& step = *order[--started];
    if (step.tween) step.tween->ShowAt(-1);
  }
}

void Timeline::Rewind() {
  playing = false;
  if (!begun) return;
  RestoreStartValues();
  ++rewinds;
  begun = false;
  pass = 0;
}

void Timeline::ShowStart() {
  if (!begun) return;
  // On the way back every tween has had its turn, and `order` has the last one first.
  const std::size_t count = Backwards() ? order.size() : started;
  for (std::size_t i = 0; i < count; ++i) {
    Step& step = *order[Backwards() ? i : count - 1 - i];
    if (step.tween) step.tween->ShowAt(-1);
  }
}

void Timeline::ShowPresent() {
  if (!begun) return;
  const double time = Backwards() ? length - position : position;
  const std::size_t count = Backwards() ? order.size() : started;
  for (std::size_t i = 0; i < count; ++i) {
    Step& step = *order[Backwards() ? count - 1 - i : i];
    if (step.tween && step.start <= time + kInstant) {
      step.tween->ShowAt(std::max(time - step.start, 0.0));
    }
  }
}

void Timeline::Finish() {
  if (loops == kForever || std::isinf(length)) return;
  playing = true;
  Advance(length * loops);
}

void Timeline::Discard() {
  // The steps are kept, since this may be called from one of their own callbacks; ReleaseSteps
  // drops them later.
  playing = false;
  discarded = true;
}

void Timeline::ReleaseSteps() {
  order.clear();
  running.clear();
  steps.clear();
  onComplete = nullptr;
}

}  // namespace engine
