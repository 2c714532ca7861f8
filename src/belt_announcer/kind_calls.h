#pragma once

#include "scene/roster.h"

namespace kelvado {

/// Announcing one of these ends with a ready-to-fight call. Ostrave, the last legend, is meant to
/// have none.
inline constexpr KindList kFinisherKinds = Through(Kind::Bazooka, Kind::Yarrel);

/// These have a call of their own for meeting the super buckle, tested in this order.
inline constexpr KindList kSuperBuckleKinds =
    KindList{Kind::Boost} + Through(Kind::Magnum, Kind::Jet) + Kind::Fantasy;

struct CallTiming {
  /// Seconds from reaching the kind to its one-side call.
  float leadIn = 0;
  /// Seconds from the start of a call to the next call. No clip is ever awaited.
  float duration = 0;
};

inline constexpr PerKind<CallTiming> kCallTimings = [] {
  using enum Kind;
  PerKind<CallTiming> kinds;
  // clang-format off
  //                        lead-in  duration
  kinds[Magnum]          = {1.0f,    6.5f};
  kinds[Boost]           = {1.0f,    8.0f};
  kinds[Zombie]          = {0.0f,    6.0f};
  kinds[Hammer]          = {0.0f,    4.1f};
  kinds[Arrow]           = {0.0f,    6.0f};
  kinds[Water]           = {0.0f,    4.8f};
  kinds[Shied]           = {0.0f,    4.3f};
  kinds[Ninja]           = {0.0f,    4.0f};
  kinds[Chain]           = {0.0f,    5.8f};
  kinds[Claw]            = {0.0f,    4.1f};
  kinds[Drill]           = {0.0f,    5.2f};
  kinds[Propeller]       = {0.0f,    4.1f};
  kinds[Monster]         = {0.0f,    5.7f};
  kinds[Beat]            = {0.0f,    4.4f};
  kinds[Jet]             = {1.0f,    0.0f};
  kinds[Wrendal]         = {0.0f,    0.0f};
  kinds[RarudAD2]        = {1.0f,    8.3f};
  kinds[RarudAD_III]     = {0.0f,    5.5f};
  kinds[RarudAD_IX]      = {0.3f,    0.0f};
  kinds[Fantasy]         = {0.0f,    5.4f};
  kinds[Bazooka]         = {2.3f,    5.0f};
  kinds[Bomber]          = {2.3f,    4.6f};
  kinds[Dagger]          = {1.3f,    3.5f};
  kinds[Fire]            = {1.7f,    2.7f};
  kinds[Knuckle]         = {0.7f,    3.5f};
  kinds[Mechanical_Arm]  = {1.8f,    4.1f};
  kinds[Scissors]        = {1.0f,    3.4f};
  kinds[Spear]           = {0.9f,    3.8f};
  kinds[Special]         = {2.3f,    3.8f};
  kinds[Merry_Christmas] = {1.5f,    4.3f};
  kinds[Vashune]         = {2.7f,    4.0f};
  kinds[Pellorin]        = {2.0f,    3.6f};
  kinds[Brevask]         = {0.0f,   10.5f};
  kinds[Trabin]          = {0.0f,    8.8f};
  kinds[Emmerod]         = {0.0f,   14.3f};
  kinds[Ithren]          = {0.0f,    4.7f};
  kinds[Corvane]         = {0.0f,    3.8f};
  kinds[Masteln]         = {0.0f,    3.4f};
  kinds[Tessarin]        = {0.0f,    3.5f};
  kinds[Nevrin]          = {0.0f,    3.4f};
  kinds[Wyndrel]         = {0.0f,    6.6f};
  kinds[Esperol]         = {0.0f,    6.3f};
  kinds[Grunvik]         = {0.0f,    5.0f};
  kinds[Lumbray]         = {0.0f,    4.5f};
  kinds[Sarnoth]         = {0.0f,    4.5f};
  kinds[Zandrik]         = {0.0f,    6.4f};
  kinds[Ruthane]         = {0.0f,    7.3f};
  kinds[Ombrisk]         = {0.0f,    5.6f};
  kinds[Harnell]         = {0.0f,    6.4f};
  kinds[Velloc]          = {0.0f,    7.4f};
  kinds[Quenmar]         = {0.0f,    8.9f};
  kinds[Thalric]         = {0.0f,   11.5f};
  kinds[Burrowan]        = {0.0f,    9.3f};
  kinds[Istavel]         = {0.0f,   11.3f};
  kinds[Ferrun]          = {0.0f,   10.0f};
  kinds[Calvish]         = {0.0f,   10.7f};
  kinds[Dormith]         = {0.0f,   17.3f};
  kinds[Anselk]          = {0.0f,   14.2f};
  kinds[Gelbrin]         = {0.0f,   12.3f};
  kinds[Tolwick]         = {0.0f,   14.0f};
  kinds[Yarrel]          = {0.0f,   11.2f};
  kinds[Ostrave]         = {0.0f,    7.6f};
  // clang-format on
  return kinds;
}();

}  // namespace kelvado
