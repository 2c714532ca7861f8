#include "belt_announcer/driver_sound_controller.h"
#include "belt_announcer/kind_calls.h"

namespace kelvado::one_side {
namespace {

using enum Kind;
using enum Side;

// RarudAD_IX comes ahead of RarudAD_III so that it can take the left one's place.
constexpr KindList kOrder =
    Through(Magnum, RarudAD2) - Canon + RarudAD_IX + Through(RarudAD_III, Ostrave);
static_assert(kOrder.size() == 62);

constexpr float CallDuration(Side side, Kind kind) {
  // Meant: Spear holds longer in the right slot than in the left.
  return side == Right && kind == Spear ? 5.0f : kCallTimings[kind].duration;
}

Routine SlotStep(const DriverSoundController& belt, Side side, Kind kind) {
  // Meant: of all the steps only the right Zombie's brings the group back.
  if (side == Right && kind == Zombie) belt.One_Side_On_Library->SwitchOn();
  if (kind == RarudAD_IX) belt.slotMarkers[Left][RarudAD_III]->SwitchOff();

  co_await Wait(kCallTimings[kind].leadIn);
  belt.oneSideCalls[kind]->Play();
  if (kFinisherKinds.Has(kind)) {
    co_await Wait(CallDuration(side, kind));
    belt.Ready_Fight->Play();
  }
}

}  // namespace

Routine RemoveAfterSeconds(const DriverSoundController& belt) {
  for (const Kind kind : kOrder) {
    if (belt.slotMarkers[Right][kind]->IsOn()) co_await SlotStep(belt, Right, kind);
    if (kind == RarudAD_IX) continue;  // It has no left marker.
    if (belt.slotMarkers[Left][kind]->IsOn()) co_await SlotStep(belt, Left, kind);
  }
}

}  // namespace kelvado::one_side
