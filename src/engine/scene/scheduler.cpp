/*
 * Runs coroutines as routines that pause on a Delay and continue at the fitting moment of a frame.
 * Start wraps a coroutine in a RoutineRun and runs it to its first wait. The Delay records itself
 * in that run, and Resume later continues the runs whose waits are over. Ending a run only sets
 * `ended`, which Resume checks, and Sweep drops it afterwards.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace engine {

/// A started routine, with the routines it is awaiting, and the wait of the innermost.
struct RoutineRun {
  RoutineRun(Component& owner, Routine started, const Clock& clock)
      : owner(owner), routine(std::move(started)), waiting(routine.handle), clock(clock) {
    // The promise keeps this address, so a run must not move once made.
    waiting.promise().run = this;
  }

  void WaitFor(const Delay& next, Routine::Handle who) {
    delay = next;
    waiting = who;
    frame = clock.frame;
    due = (delay.kind == Delay::Kind::RealTime ? clock.realTime : clock.time) + delay.seconds;
  }

  bool IsDue(Scheduler::Moment moment) const {
    using Moment = Scheduler::Moment;
    // A timed or conditional wait never ends in the frame it began: zero seconds awaited in frame
    // 7 are over in frame 8 at the earliest.
    const bool inALaterFrame = moment == Moment::Frame && clock.frame > frame;
    switch (delay.kind) {
      case Delay::Kind::GameTime:
        return inALaterFrame && clock.time + kInstant >= due;
      case Delay::Kind::RealTime:
        return inALaterFrame && clock.realTime + kInstant >= due;
      case Delay::Kind::Condition:
        return inALaterFrame && delay.isOver();
      case Delay::Kind::PhysicsStep:
        return moment == Moment::PhysicsStep;
      case Delay::Kind::EndOfFrame:
        return moment == Moment::EndOfFrame;
    }
    return false;
  }

  template <class Condition>
  void ResumeIf(Condition isDue) {
    try {
      if (!isDue()) return;
      waiting.resume();
      // The routine may have been stopped while it ran, so an `ended` that is already set stays
      // set.
      ended = ended || routine.handle.done();
      // Rethrows what escaped the outermost routine, so that the catch below ends the run and logs
      // the fault with its owner.
      routine.await_resume();
    } catch (const std::exception& fault) {
      ended = true;
      LogFault(owner, fault);
    }
  }

  Component& owner;
  Routine routine;
  // Initialised from `routine`, so it must stay declared after it.
  Routine::Handle waiting;
  const Clock& clock;
  Delay delay{Delay::Kind::GameTime};
  std::int64_t frame = 0;
  double due = 0;
  bool ended = false;
};

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  return finished.promise().caller;
}

Routine::Handle Routine::await_suspend(Handle caller) const {
  // An awaited routine shares its caller's run, so a Delay at any depth reaches the same
  // RoutineRun and becomes its innermost wait.
  handle.promise().run = caller.promise().run;
  handle.promise().caller = caller;
  return handle;
}

void Routine::await_resume() const {
  if (handle.promise().fault) std::rethrow_exception(handle.promise().fault);
}

void Delay::await_suspend(Routine::Handle waiting) const {
  waiting.promise().run->WaitFor(*this, waiting);
}

bool RoutineHandle::IsRunning() const {
  const auto held = run.lock();
  return held && !held->ended;
}

void RoutineHandle::Stop() const {
  if (const auto held = run.lock()) held->ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto run = std::make_shared<RoutineRun>(owner, std::move(routine), clock);
  // Listed before its first stretch runs, so that a StopAll made from there finds it.
  runs.push_back(run);
  run->ResumeIf([] { return true; });
  return RoutineHandle(run);
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& run : runs) {
    if (!run->ended && &run->owner == &owner) run->ended = true;
  }
}

void Scheduler::Resume(Moment moment) {
  // Routines started meanwhile join the end of the list and wait for the next pass.
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
    // This refers to the run itself, not to its slot, so it stays valid when a Start makes the
    // list grow.
    RoutineRun& run = *runs[i];
    if (!run.ended) run.ResumeIf([&] { return run.IsDue(moment); });
  }
}

void Scheduler::Sweep() {
  std::erase_if(runs, [](const auto& run) { return run->ended; });
}

}  // namespace engine
