#include "scene_utilities/long_press_button.h"

#include <chrono>

namespace kelvado {

LongPressButton::LongPressButton() {
  Field("holdDuration", holdDuration);
  Field("onLongPress", onLongPress);
}

void LongPressButton::OnWake() { button = {OwnObject().Find<Button>(), "button"}; }

void LongPressButton::OnPointerDown() {
  isPointerDown = true;
  pressTime = Platform().WallClock();
  Start(Timer());
}

void LongPressButton::OnPointerUp() {
  isPointerDown = false;
  isLongPressed = false;
}

// Timers of earlier presses may still be running. They all measure the latest press, and the first
// to find it long enough ends the others.
Routine LongPressButton::Timer() {
  while (isPointerDown && !isLongPressed) {
    const std::chrono::duration<double> elapsed = Platform().WallClock() - pressTime;
    if (elapsed.count() >= holdDuration) {
      isLongPressed = true;
      if (button->interactable) onLongPress.Fire();
      co_return;
    }
    co_await delay;
  }
}

}  // namespace kelvado
