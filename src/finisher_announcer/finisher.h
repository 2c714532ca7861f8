#pragma once

#include <string>

#include "scene/roster_script.h"

namespace kelvado {

/// What the two finisher buttons share: a victory call for each kind in a slot, then the hyper
/// rows. All of it happens within the press, and allocates nothing.
class Finisher : public RosterScript {
 protected:
  /// The hyper markers are `L_<hyperMarker>` and `R_<hyperMarker>`.
  explicit Finisher(const std::string& hyperMarker);

  void CallSlotsThenHyper();

  /// Ends each row that has called `kind`, which sits in the slot `side`.
  virtual void AfterCall(Side /*side*/, Kind /*kind*/) {}

  SoundRef Hyper;
  PerSide<ObjectRef> hyperMarkers;
  PerSlotAndKind<ObjectRef> slotMarkers;  ///< L_<kind>, R_<kind>
  PerSlotAndKind<SoundRef> victoryCalls;  ///< L_<kind>_V, R_<kind>_V

 private:
  void SlotRun(Side side);
  void HyperRun(Side hyperSide);
};

}  // namespace kelvado
