/*
 * Keeps waiting routines and delayed calls, and runs those whose time has come.
 */
#include "scene/scheduler.h"

#include <algorithm>
#include <utility>

#include "scene/script.h"

namespace kelvado {
namespace {

/// Moves the due entries out, so that running them may add new ones. Both halves keep their order.
template <class Entry>
std::vector<Entry> TakeDue(std::vector<Entry>& entries, Moment now) {
  const auto isDue = [now](const Entry& entry) { return now.IsPast(entry.began, entry.seconds); };
  std::vector<Entry> due;
  // Entries before the first due one stay put. From there `kept` trails `entry`, so nothing is
  // moved onto itself.
  auto kept = std::ranges::find_if(entries, isDue);
  for (auto entry = kept; entry != entries.end(); ++entry) {
    if (isDue(*entry)) {
      due.push_back(std::move(*entry));
    } else {
      *kept++ = std::move(*entry);
    }
  }
  entries.erase(kept, entries.end());
  return due;
}

}  // namespace

void Scheduler::Run(const Script& owner, Routine routine) {
  owner.Guard([&] {
    // A routine that waits again joins the end of the list with a fresh start; one that ended or
    // raised is destroyed on return.
    if (const std::optional<Wait> wait = routine.Resume()) {
      routines_.push_back({now_, wait->seconds, &owner, std::move(routine)});
    }
  });
}

void Scheduler::CallAfter(float seconds, Action call) {
  calls_.push_back({now_, seconds, std::move(call)});
}

void Scheduler::RunDue() {
  for (WaitingRoutine& due : TakeDue(routines_, now_)) Run(*due.owner, std::move(due.routine));
  // Calls that the routines above have just scheduled began in this frame, so they are not due
  // yet.
  for (const DelayedCall& due : TakeDue(calls_, now_)) due.call();
}

}  // namespace kelvado
