/*
 * Gives each kind its name from a table indexed by the enum's value. The table has to follow the
 * order of Kind. The assertion on the last entry catches a name left out or added, but not two
 * that changed places.
 */
#include "scene/roster.h"

namespace kelvado {
namespace {

// clang-format off
constexpr PerKind<std::string_view> kNames{{
    "Magnum", "Boost", "Zombie", "Hammer", "Arrow", "Water", "Shied", "Ninja", "Chain", "Claw",
    "Drill", "Propeller", "Monster", "Beat", "Jet",
    "Canon", "Wrendal",
    "RarudAD2", "RarudAD_III", "RarudAD_IX",
    "Fantasy", "Bazooka", "Bomber", "Dagger", "Fire", "Knuckle", "Mechanical_Arm", "Scissors",
    "Spear", "Special", "Merry_Christmas",
    "Vashune", "Pellorin", "Brevask", "Trabin", "Emmerod", "Ithren", "Corvane", "Masteln",
    "Tessarin", "Nevrin", "Wyndrel", "Esperol", "Grunvik", "Lumbray", "Sarnoth", "Zandrik",
    "Ruthane", "Ombrisk", "Harnell", "Velloc", "Quenmar", "Thalric", "Burrowan", "Istavel",
    "Ferrun", "Calvish", "Dormith", "Anselk", "Gelbrin", "Tolwick", "Yarrel", "Ostrave",
    "Laser",
    "Golden_Fever", "Magnum_Fever", "Zombie_Fever", "Ninja_Fever", "Monster_Fever", "Beat_Fever",
}};
// clang-format on
static_assert(kNames[Kind::Beat_Fever] == "Beat_Fever");

}  // namespace

// The index is not checked, so `kind` must be a real enumerator. The view points into literals and
// stays valid.
std::string_view NameOf(Kind kind) { return kNames[kind]; }

}  // namespace kelvado
