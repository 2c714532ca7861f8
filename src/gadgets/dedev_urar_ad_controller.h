#pragma once

#include "scene/script.h"

namespace kelvado {

/// The Dedev Urar AD buckle (RarudAD_IX), whose two halves sit in the two slots.
class DedevUrarAD_Controller final : public Script {
 public:
  DedevUrarAD_Controller();

  /// Brings out the revolve-on button once both halves are in and neither is set.
  void Revolve_On_Button_Impact();
  /// Shows the red tail while the right half is out.
  void Red_Tail_Check();

 private:
  ObjectRef Rarud_AD_IX_L;
  ObjectRef Rarud_AD_IX_R;
  ObjectRef Set_Rarud_AD_IX_L;
  ObjectRef Set_Rarud_AD_IX_R;
  ObjectRef Rarud_AD_IX_Revolve_On_Button;
  ObjectRef Red_Tail_Set;
};

}  // namespace kelvado
