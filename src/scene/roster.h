#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kelvado {

// clang-format off
/// The buckle roster. Its order fixes names only: each script walks the kinds in an order of its own.
enum class Kind : std::uint8_t {
  // Main
  Magnum, Boost, Zombie, Hammer, Arrow, Water, Shied, Ninja, Chain, Claw, Drill, Propeller, Monster,
  Beat, Jet,
  // Extra
  Canon, Wrendal,
  // Gadget
  RarudAD2, RarudAD_III, RarudAD_IX,
  // Main
  Fantasy, Bazooka, Bomber, Dagger, Fire, Knuckle, Mechanical_Arm, Scissors, Spear, Special,
  Merry_Christmas,
  // Legend
  Vashune, Pellorin, Brevask, Trabin, Emmerod, Ithren, Corvane, Masteln, Tessarin, Nevrin, Wyndrel,
  Esperol, Grunvik, Lumbray, Sarnoth, Zandrik, Ruthane, Ombrisk, Harnell, Velloc, Quenmar, Thalric,
  Burrowan, Istavel, Ferrun, Calvish, Dormith, Anselk, Gelbrin, Tolwick, Yarrel, Ostrave,
  // Gadget
  Laser,
  // Fever
  Golden_Fever, Magnum_Fever, Zombie_Fever, Ninja_Fever, Monster_Fever, Beat_Fever,
};
// clang-format on

inline constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::Beat_Fever) + 1;

/// The kind as field names spell it.
std::string_view NameOf(Kind kind);

/// The belt's two slots.
enum class Side : std::uint8_t { Left, Right };

inline constexpr std::array kSides{Side::Left, Side::Right};

constexpr Side Opposite(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

template <class Key, class T, std::size_t Count>
struct EnumArray {
  std::array<T, Count> values{};

  constexpr T& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }
};

template <class T>
using PerKind = EnumArray<Kind, T, kKindCount>;
template <class T>
using PerSide = EnumArray<Side, T, kSides.size()>;

/// Some kinds in some order, put together at compile time: `Through(Magnum, Jet) + Fantasy`.
class KindList {
 public:
  constexpr KindList(std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds) kinds_[size_++] = kind;
  }

  constexpr const Kind* begin() const { return kinds_.data(); }
  constexpr const Kind* end() const { return kinds_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool Has(Kind kind) const { return std::find(begin(), end(), kind) != end(); }

  /// Appends, leaving a kind that is already listed where it is.
  friend constexpr KindList operator+(KindList list, Kind kind) {
    if (!list.Has(kind)) list.kinds_[list.size_++] = kind;
    return list;
  }
  friend constexpr KindList operator+(KindList list, const KindList& more) {
    for (const Kind kind : more) list = list + kind;
    return list;
  }
  friend constexpr KindList operator-(const KindList& list, Kind dropped) {
    KindList rest{};
    for (const Kind kind : list) {
      if (kind != dropped) rest = rest + kind;
    }
    return rest;
  }

 private:
  std::array<Kind, kKindCount> kinds_{};
  std::size_t size_ = 0;
};

/// The roster from `first` to `last`, both included.
constexpr KindList Through(Kind first, Kind last) {
  KindList list{};
  for (int row = static_cast<int>(first); row <= static_cast<int>(last); ++row) {
    list = list + static_cast<Kind>(row);
  }
  return list;
}

inline constexpr KindList kMainAndLegendKinds =
    Through(Kind::Magnum, Kind::Jet) + Through(Kind::Fantasy, Kind::Ostrave);
inline constexpr KindList kFeverKinds = Through(Kind::Golden_Fever, Kind::Beat_Fever);

}  // namespace kelvado
