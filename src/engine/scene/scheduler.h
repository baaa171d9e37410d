#pragma once

#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Resumes the routines whose waits are over, in the order they were started.
class Scheduler {
 public:
  enum class Moment { PhysicsStep, Frame, EndOfFrame };

  explicit Scheduler(const Clock& clock) : clock(clock) {}

  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);
  void Resume(Moment moment);
  /// Frees what has ended. Not while a routine is running.
  void Sweep();

 private:
  const Clock& clock;
  std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace engine
