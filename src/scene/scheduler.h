#pragma once

#include <vector>

#include "scene/event.h"
#include "scene/moment.h"
#include "scene/routine.h"

namespace kelvado {

class Script;

/// One scene's waiting routines and pending delayed calls. They all end with it.
class Scheduler {
 public:
  /// `now` is the engine's clock, read whenever a wait begins or may have ended.
  explicit Scheduler(const Moment& now) : now_(now) {}
  explicit Scheduler(Moment&&) = delete;

  /// Runs the routine at once, up to its next wait step, and keeps it while it waits.
  void Run(const Script& owner, Routine routine);
  void CallAfter(float seconds, Action call);

  /// The routines that are due, in the order in which their waits began, then the delayed calls
  /// that are due, in the order scheduled.
  void RunDue();

 private:
  struct WaitingRoutine {
    Moment began;
    float seconds;
    const Script* owner;
    Routine routine;
  };
  struct DelayedCall {
    Moment began;
    float seconds;
    Action call;
  };

  const Moment& now_;
  std::vector<WaitingRoutine> routines_;
  std::vector<DelayedCall> calls_;
};

}  // namespace kelvado
