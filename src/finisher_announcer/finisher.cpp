/*
 * Plays the victory calls for the kinds whose slot markers are on, then the hyper calls. The
 * constructor binds the markers and sounds, and a derived class starts the run and may act on each
 * called row through AfterCall.
 */
#include "finisher_announcer/finisher.h"

namespace kelvado {
namespace {

using enum Kind;

// Meant: Special has no hyper row.
constexpr KindList kHyperOrder =
    KindList{Boost, Magnum, Zombie, Ninja, Monster, Beat, Jet, Fantasy} + kMainAndLegendKinds -
    Special;
// A change to the kind lists that adds or drops a row fails to compile here.
static_assert(kHyperOrder.size() == 57);

}  // namespace

Finisher::Finisher(const std::string& hyperMarker) {
  SideFields(hyperMarker, hyperMarkers);
  Field("Hyper", Hyper);
  SlotFields(kMainAndLegendKinds, "", slotMarkers);
  SlotFields(kMainAndLegendKinds, "_V", victoryCalls);
}

void Finisher::CallSlotsThenHyper() {
  // Both slots finish before any hyper row, because a hyper row stops and restarts victory calls.
  for (const Side side : kSides) SlotRun(side);
  for (const Side side : kSides) HyperRun(side);
}

void Finisher::SlotRun(Side side) {
  for (const Kind kind : kMainAndLegendKinds) {
    if (!slotMarkers[side][kind]->IsOn()) continue;
    victoryCalls[side][kind]->Play();
    AfterCall(side, kind);
  }
}

void Finisher::HyperRun(Side hyperSide) {
  if (!hyperMarkers[hyperSide]->IsOn()) return;
  // A hyper marker acts on the slot facing it: the left one reads the right slot's kinds.
  const Side side = Opposite(hyperSide);
  for (const Kind kind : kHyperOrder) {
    if (!slotMarkers[side][kind]->IsOn()) continue;
    Hyper->Play();
    // The right voice answers the hyper call, whichever slot the kind sits in.
    victoryCalls[Side::Left][kind]->Stop();
    victoryCalls[Side::Right][kind]->Play();
    AfterCall(side, kind);
  }
}

}  // namespace kelvado
