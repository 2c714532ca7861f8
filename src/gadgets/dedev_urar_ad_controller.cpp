/*
 * Watches the two halves of a buckle through their markers and switches a button and a tail to
 * match. Both handlers read the scene afresh at each call and keep no state of their own.
 */
#include "gadgets/dedev_urar_ad_controller.h"

namespace kelvado {

DedevUrarAD_Controller::DedevUrarAD_Controller() {
  Field("Rarud_AD_IX_L", Rarud_AD_IX_L);
  Field("Rarud_AD_IX_R", Rarud_AD_IX_R);
  Field("Set_Rarud_AD_IX_L", Set_Rarud_AD_IX_L);
  Field("Set_Rarud_AD_IX_R", Set_Rarud_AD_IX_R);
  Field("Rarud_AD_IX_Revolve_On_Button", Rarud_AD_IX_Revolve_On_Button);
  Field("Red_Tail_Set", Red_Tail_Set);
  Handler("Revolve_On_Button_Impact", &DedevUrarAD_Controller::Revolve_On_Button_Impact);
  Handler("Red_Tail_Check", &DedevUrarAD_Controller::Red_Tail_Check);
}

void DedevUrarAD_Controller::Revolve_On_Button_Impact() {
  if (!Rarud_AD_IX_L->IsOn() || !Rarud_AD_IX_R->IsOn()) return;
  // One set half is enough to hold the button back.
  if (Set_Rarud_AD_IX_L->IsOn() || Set_Rarud_AD_IX_R->IsOn()) return;
  Rarud_AD_IX_Revolve_On_Button->SwitchOn();
}

void DedevUrarAD_Controller::Red_Tail_Check() {
  // If hiding the tail also turns the right half off, the second test sees that and shows the tail
  // again.
  if (Rarud_AD_IX_R->IsOn()) Red_Tail_Set->SwitchOff();
  // Not an else: a scene may keep the right half under the tail.
  if (!Rarud_AD_IX_R->IsOn()) Red_Tail_Set->SwitchOn();
}

}  // namespace kelvado
