/*
 * Checks the field tables of three large scripts without loading a scene. Each script is made from
 * the registry, its fields are counted by kind, and sample names are looked up. The counts catch a
 * field too many or too few; the samples catch near misses such as a wrong prefix or word order.
 */
#include <algorithm>
#include <variant>

#include <gtest/gtest.h>

#include "app/scripts.h"
#include "support/stage.h"

namespace kelvado {
namespace {

TEST(RosterScript, DeclaresExactlyTheNamesThatScenesBind) {
  const struct {
    const char* className;
    int objects;
    int sounds;
    const char* declared;
    const char* notDeclared;
  } cases[]{
      {"DriverSoundController", 142, 225,
       "L_Shied R_RarudAD_IX RarudAD_IX_On L_Canon_On R_Wrendal_On L_Laser Magnum Fantasy "
       "BoostAndMagnum_On LaserAndBoost_On L_Mechanical_Arm_On R_Beat_Fever L_Golden_Fever_On",
       "L_RarudAD_IX R_RarudAD_IX_On L_Canon Canon_On Laser_On L_Laser_On MagnumAndBoost_On "
       "Bazooka Golden_Fever_On"},
      {"Victory", 119, 177, "L_Main_Hyper L_Jet_S R_Jet_S Ostrave_S L_Merry_Christmas_V",
       "Jet_S L_Hyper L_RarudAD2 L_Wrendal_V R_Laser"},
      {"GrandVictoryController", 121, 119, "R_Hyper Set_L Set_R GrandStrike_Sound R_Special_V",
       "L_Main_Hyper Magnum_S L_Magnum_Fever"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.className);
    const auto script = AllScripts().at(each.className)();
    const auto& fields = script->Fields();
    const auto sounds = std::ranges::count_if(
        fields, [](const auto& field) { return std::holds_alternative<SoundRef*>(field.second); });
    EXPECT_EQ(sounds, each.sounds);
    // Whatever is not a SoundRef counts as an object: for Victory, 296 fields less 177 sounds
    // leave 119. ssize keeps the subtraction signed.
    EXPECT_EQ(std::ssize(fields) - sounds, each.objects);
    for (const auto& name : Words(each.declared)) EXPECT_TRUE(fields.contains(name)) << name;
    for (const auto& name : Words(each.notDeclared)) EXPECT_FALSE(fields.contains(name)) << name;
  }
}

}  // namespace
}  // namespace kelvado
