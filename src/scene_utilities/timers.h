#pragma once

#include <initializer_list>

#include "scene/script.h"

// Scripts that switch an object a fixed time after a press. Despite their names they create and
// destroy nothing. Presses never cancel or postpone one another.

namespace kelvado {

struct TimedHandler {
  const char* name;
  float seconds;
};

/// Each handler switches the own object on after its delay.
class SwitchOnTimer : public Script {
 protected:
  SwitchOnTimer(std::initializer_list<TimedHandler> handlers);

 private:
  void ShowDummy();
};

/// Each handler switches the own object off after its delay; `ActivateMe` switches it on at once.
class SwitchOffTimer : public Script {
 protected:
  SwitchOffTimer(std::initializer_list<TimedHandler> handlers);

 private:
  void ActivateMe();
  Routine RemoveAfterSeconds(float seconds);
};

struct CreateObj final : SwitchOnTimer {
  CreateObj()
      : SwitchOnTimer({{"Cre_obj_0_01", 0.01f},
                       {"Cre_obj_0_025", 0.025f},
                       {"Cre_obj_0_5", 0.5f},
                       {"Cre_obj", 3.0f},
                       {"Cre_obj_3", 3.0f},
                       {"Cre_ArdelineLever", 0.16f},
                       {"Cre_obj7", 7.0f}}) {}
};

// Meant: in these three the class, not the handler's name, gives the delay.
struct CreateObj_01S final : SwitchOnTimer {
  CreateObj_01S() : SwitchOnTimer({{"Cre_obj1S", 0.1f}}) {}
};

struct CreateObj_025S final : SwitchOnTimer {
  CreateObj_025S() : SwitchOnTimer({{"Cre_obj1S", 0.25f}}) {}
};

struct CreateObj_1S final : SwitchOnTimer {
  CreateObj_1S() : SwitchOnTimer({{"Cre_obj1S", 1.0f}}) {}
};

/// Switches the own object on 2 seconds after a press.
class Createfang final : public Script {
 public:
  Createfang();

  void Cre_fang();

 private:
  void ShowBotton();
};

struct DestroyObj final : SwitchOffTimer {
  DestroyObj()
      : SwitchOffTimer({{"Des_obj_0_01", 0.01f},
                        {"Des_obj_1", 1.0f},
                        {"Des_obj_0_5", 0.5f},
                        {"Des_obj", 3.0f},
                        {"Des_4_obj", 4.0f},
                        {"Des_ArdelineLever", 0.16f},
                        {"Des_obj7", 7.0f}}) {}
};

struct DestroyObj_025S final : SwitchOffTimer {
  DestroyObj_025S() : SwitchOffTimer({{"Des_obj1S", 0.25f}}) {}
};

struct DestroyObj_1S final : SwitchOffTimer {
  DestroyObj_1S() : SwitchOffTimer({{"Des_obj1S", 1.0f}}) {}
};

/// Switches `UI` off 4 seconds after the scene wakes.
class AwakeUI final : public Script {
 public:
  AwakeUI();

  void OnWake() override;

 private:
  Routine RemoveAfterSeconds(float seconds);

  ObjectRef UI;
};

}  // namespace kelvado
