#include "scene_utilities/timers.h"

namespace kelvado {

SwitchOnTimer::SwitchOnTimer(const char* method, std::initializer_list<TimedHandler> handlers) {
  DelayedMethod(method, &SwitchOnTimer::Show);
  for (const TimedHandler& handler : handlers) {
    Handler(handler.name, [this, method, delay = handler.seconds] { CallAfter(delay, method); });
  }
}

void SwitchOnTimer::Show() { OwnObject().SwitchOn(); }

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
