#pragma once

#include <string>
#include <string_view>

#include "scene/roster.h"
#include "scene/script.h"

namespace kelvado {

/// One field for each kind in each slot: `markers[Side::Left][Kind::Boost]`.
template <class T>
using PerSlotAndKind = PerSide<PerKind<T>>;

/// A script whose field names are formed from the roster.
class RosterScript : public Script {
 protected:
  /// Declares `<prefix><kind><suffix>` for each of the kinds.
  template <class T>
  void KindFields(std::string_view prefix, const KindList& kinds, std::string_view suffix,
                  PerKind<T>& fields) {
    for (const Kind kind : kinds) {
      Field(std::string(prefix).append(NameOf(kind)).append(suffix), fields[kind]);
    }
  }

  /// Declares `L_<kind><suffix>` and `R_<kind><suffix>` for each of the kinds.
  template <class T>
  void SlotFields(const KindList& kinds, std::string_view suffix, PerSlotAndKind<T>& fields) {
    KindFields("L_", kinds, suffix, fields[Side::Left]);
    KindFields("R_", kinds, suffix, fields[Side::Right]);
  }

  /// Declares `L_<name>` and `R_<name>`.
  template <class T>
  void SideFields(const std::string& name, PerSide<T>& fields) {
    Field("L_" + name, fields[Side::Left]);
    Field("R_" + name, fields[Side::Right]);
  }
};

}  // namespace kelvado
