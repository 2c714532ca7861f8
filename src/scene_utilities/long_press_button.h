#pragma once

#include "scene/script.h"

namespace kelvado {

/// Fires `onLongPress` once when the own object's button has been held for `holdDuration`. The
/// button's own click goes on as before.
class LongPressButton final : public Script {
 public:
  LongPressButton();

  bool NeedsButton() const override { return true; }
  void OnWake() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  static constexpr Wait delay{0.1f};

  Routine Timer();

  float holdDuration = 0.5f;  ///< Hold duration in seconds
  Event onLongPress;
  bool isPointerDown = false;
  bool isLongPressed = false;
  WallTime pressTime;
  Ref<Button> button;
};

}  // namespace kelvado
