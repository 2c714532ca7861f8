/*
 * Ties named presses, and the wake of `AwakeUI`, to a delayed switch. Switching on goes through
 * `CallAfter`, which names a method registered with `DelayedMethod`; switching off runs a
 * coroutine that waits first. The two timer bases get their handlers and delays from the
 * subclasses' lists.
 */
#include "scene_utilities/timers.h"

namespace kelvado {

SwitchOnTimer::SwitchOnTimer(std::initializer_list<TimedHandler> handlers) {
  DelayedMethod("ShowDummy", &SwitchOnTimer::ShowDummy);
  for (const TimedHandler& handler : handlers) {
    // The delay is copied, since the initializer list no longer exists when a press comes.
    Handler(handler.name, [this, delay = handler.seconds] { CallAfter(delay, "ShowDummy"); });
  }
}

void SwitchOnTimer::ShowDummy() { OwnObject().SwitchOn(); }

Createfang::Createfang() {
  Handler("Cre_fang", &Createfang::Cre_fang);
  DelayedMethod("ShowBotton", &Createfang::ShowBotton);
}

// The name must match the one registered in the constructor.
void Createfang::Cre_fang() { CallAfter(2.0f, "ShowBotton"); }
void Createfang::ShowBotton() { OwnObject().SwitchOn(); }

SwitchOffTimer::SwitchOffTimer(std::initializer_list<TimedHandler> handlers) {
  Handler("ActivateMe", &SwitchOffTimer::ActivateMe);
  for (const TimedHandler& handler : handlers) {
    Handler(handler.name, [this, delay = handler.seconds] { Start(RemoveAfterSeconds(delay)); });
  }
}

void SwitchOffTimer::ActivateMe() { OwnObject().SwitchOn(); }

Routine SwitchOffTimer::RemoveAfterSeconds(float seconds) {
  co_await Wait(seconds);
  OwnObject().SwitchOff();
}

AwakeUI::AwakeUI() { Field("UI", UI); }

void AwakeUI::OnWake() { Start(RemoveAfterSeconds(4.0f)); }

Routine AwakeUI::RemoveAfterSeconds(float seconds) {
  co_await Wait(seconds);
  UI->SwitchOff();
}

}  // namespace kelvado
