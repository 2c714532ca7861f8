/*
 * Ties a script to its object and passes its timed work to the scheduler.
 */
#include "scene/script.h"

#include "scene/scheduler.h"

namespace kelvado {

// Has to come before Start, CallAfter or Report, which follow these pointers unchecked.
void Script::Attach(std::string_view className, SceneObject& object, Scheduler& scheduler,
                    Services& services) {
  className_ = className;
  object_ = &object;
  scheduler_ = &scheduler;
  services_ = &services;
}

void Script::Start(Routine routine) { scheduler_->Run(*this, std::move(routine)); }

void Script::CallAfter(float seconds, std::string_view method) {
  const auto found = delayedMethods_.find(method);
  if (found == delayedMethods_.end()) throw ScriptError("no method " + std::string(method));
  // The reference holds because map entries stay in place as others are added. The script itself
  // must outlive the pending call.
  scheduler_->CallAfter(seconds, [this, &call = found->second] { Guard(call); });
}

void Script::Report(const ScriptError& error) const {
  const std::string& name = object_->Name();
  services_->ReportError(className_ + " on " + (name.empty() ? "an unnamed object" : name) + ": " +
                         error.what());
}

}  // namespace kelvado
