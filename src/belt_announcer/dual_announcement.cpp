#include <optional>

#include "belt_announcer/driver_sound_controller.h"
#include "belt_announcer/kind_calls.h"

namespace kelvado::dual {
namespace {

using enum Kind;
using enum Side;

// The 60 pair kinds. The orders differ in three places, which shows only while a slot has several
// markers on.
constexpr KindList kLeftOrder = KindList{Boost, Magnum, Zombie, Hammer, Arrow, Shied, Water} +
                                Through(Ninja, Jet) + KindList{RarudAD2, RarudAD_III, Fantasy} +
                                Through(Bazooka, Ostrave);
constexpr KindList kRightOrder = KindList{Magnum, Boost, Zombie, Hammer, Arrow, Water, Shied} +
                                 Through(Ninja, Jet) + KindList{RarudAD2, Fantasy, RarudAD_III} +
                                 Through(Bazooka, Ostrave);
static_assert(kLeftOrder.size() == 60 && kRightOrder.size() == 60);

constexpr KindList kComboKinds{Magnum, Zombie, Ninja, Monster, Fantasy, Beat};
constexpr KindList kBoostKinds{Boost, RarudAD2, RarudAD_III};

constexpr float kOpeningSeconds = 2.3f;
constexpr float kRightJetSeconds = 0.8f;
constexpr float kLaserSeconds = 1.0f;

/// The kind whose combo call stands for the pair, if the pair is a combo.
constexpr std::optional<Kind> ComboKind(Kind left, Kind right) {
  if (kComboKinds.Has(left) && kBoostKinds.Has(right)) return left;
  // Meant: RarudAD_III forms a combo from the right slot only.
  if (kComboKinds.Has(right) && kBoostKinds.Has(left) && left != RarudAD_III) return right;
  return std::nullopt;
}

/// The Boost alias: every Boost kind is called as Boost unless it faces its own kind.
constexpr Kind CalledAs(Kind kind, Kind facing) {
  return kBoostKinds.Has(kind) && kind != facing ? Boost : kind;
}

constexpr float LeftCallDuration(Kind kind) {
  // Meant: Ombrisk's left call runs longer than its others.
  return kind == Ombrisk ? 7.3f : kCallTimings[kind].duration;
}

Routine PlainCalls(const DriverSoundController& belt, Kind left, Kind right) {
  const Kind first = CalledAs(left, right);
  belt.slotCalls[Left][first]->Play();
  co_await Wait(LeftCallDuration(first));
  belt.slotCalls[Right][CalledAs(right, left)]->Play();
  if (kFinisherKinds.Has(right)) {
    co_await Wait(kCallTimings[right].duration);
    belt.Dual_Ready_Fight->Play();
  }
}

/// With Jet on the right the voices swap: the left one calls Jet, the right one the left kind.
Routine RightJetCalls(const DriverSoundController& belt, Kind left) {
  belt.slotCalls[Left][Jet]->Play();
  co_await Wait(kRightJetSeconds);
  // Meant: RarudAD2 keeps its own call here.
  belt.slotCalls[Right][left == RarudAD2 ? left : CalledAs(left, Jet)]->Play();
}

Routine PairStep(const DriverSoundController& belt, Kind left, Kind right) {
  belt.Dual_On->Play();
  co_await Wait(kOpeningSeconds);
  if (const std::optional<Kind> combo = ComboKind(left, right)) {
    belt.comboCalls[*combo]->Play();
  } else if (right == Jet) {
    co_await RightJetCalls(belt, left);
  } else {
    co_await PlainCalls(belt, left, right);
  }
}

Routine LaserSteps(const DriverSoundController& belt) {
  for (const Side side : kSides) {
    if (!belt.slotMarkers[side][Laser]->IsOn()) continue;
    if (!belt.slotMarkers[Opposite(side)][RarudAD2]->IsOn()) continue;
    belt.LaserRarudAD_Loop_Sound->Stop();
    co_await Wait(kLaserSeconds);
    belt.comboCalls[Laser]->Play();
  }
}

void SuperBuckleSteps(const DriverSoundController& belt) {
  for (const Kind kind : kSuperBuckleKinds) {
    for (const Side side : kSides) {
      if (belt.slotMarkers[side][kind]->IsOn() && belt.superBuckleMarkers[Opposite(side)]->IsOn()) {
        belt.superBuckleCalls[kind]->Play();
      }
    }
  }
}

}  // namespace

Routine RemoveAfterSeconds(const DriverSoundController& belt) {
  for (const Kind left : kLeftOrder) {
    for (const Kind right : kRightOrder) {
      // Read at every step, as it may go off during a wait. Once it is off no time passes in the
      // rest of its group, so nothing can bring it back.
      if (!belt.slotMarkers[Left][left]->IsOn()) break;
      if (belt.slotMarkers[Right][right]->IsOn()) co_await PairStep(belt, left, right);
    }
    if (left == Jet) co_await LaserSteps(belt);
  }
  SuperBuckleSteps(belt);
}

}  // namespace kelvado::dual
