/*
 * Checks the shipped scene files against the scripts. The first test reads what is laid out: bound
 * fields, controls big enough for a finger, and a caller for the handlers. Two others drive the
 * Belt scene through `Stage`, which takes steps as text, such as taps and waits, and gives back
 * what is on, sounding or written. Item names are built from side and kind, so the helpers rely on
 * the scenes' naming. The last test reads the source text and limits what the script folders
 * include.
 */
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <variant>

#include <gmock/gmock.h>

#include "app/scripts.h"
#include "engine/layout.h"
#include "scene/roster.h"
#include "support/stage.h"

namespace kelvado {
namespace {

constexpr const char* kFolder = KELVADO_ASSETS "/scenes";

bool IsBound(const Script::FieldSlot& slot) {
  return std::visit(
      [](const auto* field) {
        // Field types without an `IsSet`, such as plain numbers, have nothing to bind and count as
        // bound.
        if constexpr (requires { field->IsSet(); }) return field->IsSet();
        return true;
      },
      slot);
}

void ExpectFieldsBound(const Script& script) {
  // regex_match takes the whole name: L_Canon_On may stay unbound, L_Canon_On_2 may not.
  static const std::regex kUnread(".*(Fever|_Canon|_Wrendal)_On");
  for (const auto& [name, slot] : script.Fields()) {
    EXPECT_TRUE(IsBound(slot) || std::regex_match(name, kUnread))
        << script.ClassName() << '.' << name;
  }
}

void ExpectFitForAFinger(const SceneObject& object) {
  const auto* button = object.Find<Button>();
  if (!(button && button->interactable) && !object.Find<Slider>()) return;
  if (object.Name() == "Menu_Progress") return;  // Never shown.
  const Rect rect = CanvasRect(object);
  // The shorter side counts: 48 by 200 passes, 47 by 200 fails.
  EXPECT_GE(std::min(rect.width, rect.height), 48) << object.Name();
  EXPECT_TRUE(kCanvas.Contains(rect.Corner()) && kCanvas.Contains(rect.Corner() + rect.Size()))
      << object.Name();
}

TEST(ShippedScenes, GiveEveryScriptAJobAndEveryFieldAnObject) {
  std::set<std::string> classes;
  std::string files;
  for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
    // Kept as text, so that the handlers can be searched for below across all scenes at once.
    files += ReadFile(file);
    const Stage stage(kFolder, file.path().stem());
    const Scene& scene = stage.RunningEngine().RunningScene();
    for (const SceneObject& object : scene.Objects()) {
      ExpectFitForAFinger(object);
      for (const Script* script : scene.ScriptsOn(object)) {
        classes.insert(script->ClassName());
        // A rule borrows one handler, and binds only what that reads.
        if (!object.Name().ends_with("_Rule")) ExpectFieldsBound(*script);
      }
    }
  }

  EXPECT_EQ(classes.size(), 43u);
  for (const auto& [className, create] : AllScripts()) {
    const auto script = create();
    // Of these two a scene picks the delays it needs, and the ad script calls its own handler.
    const bool isTimer = className == "CreateObj" || className == "DestroyObj";
    if (className == "Ads_Interstitial") continue;
    for (const auto& handler : script->Handlers()) {
      const bool mayGoUnused = isTimer || handler.first == "ActivateMe";
      // The leading quote and the dot keep CreateObj from matching CreateObj_01S. A handler that
      // may go unused is left out of the search, so a call to any handler of its class will do;
      // otherwise the closing quote demands the full name, and a longer one that starts alike does
      // not count.
      const std::string call = '"' + className + '.' + (mayGoUnused ? "" : handler.first + '"');
      EXPECT_NE(files.find(call), std::string::npos) << "no control calls " << call;
    }
  }
}

std::string TabOf(Kind kind) {
  // Tested first, since a kind in this range that is also in `kMainAndLegendKinds` would otherwise
  // come out as Main.
  if (Through(Kind::Vashune, Kind::Ostrave).Has(kind)) return "Legends";
  return kMainAndLegendKinds.Has(kind) ? "Main" : "Specials";
}

/// Three taps put it in, one sets it, one ejects it.
void ExpectGoesInAndOut(Stage& stage, const std::string& side, Kind kind) {
  // For side L and a kind named Hammer, `item` is L_Hammer and `markers` is L_Hammer L_Buckle
  // Data_L Set_L.
  const std::string item = side + "_" + std::string(NameOf(kind));
  const std::string inSlot = item + " " + side + "_Buckle Data_" + side;
  const std::string markers = inSlot + " Set_" + side;
  stage.Run("tap " + side + "_Empty; tap " + side + "_" + TabOf(kind) + "_Tab; tap " + item +
            "_Pick");
  // In but not yet set: the Set_ marker must still be off.
  EXPECT_EQ(stage.OnAmong(markers), inSlot);

  const std::string started = stage.Run("tap " + item + "_Face");
  EXPECT_EQ(stage.OnAmong(markers), markers);

  const std::string stopped = stage.Run("tap " + item + "_Eject");
  for (const std::string& name : Words(markers)) EXPECT_FALSE(stage.Object(name).IsOn()) << name;
  if (kMainAndLegendKinds.Has(kind)) {
    // Only the loop of Jet carries the side. A kind named Hammer gives Hammer_S on either side,
    // and the two runs must then return 0 Hammer_S and 0 stop Hammer_S.
    const std::string loop = (kind == Kind::Jet ? item : std::string(NameOf(kind))) + "_S";
    EXPECT_EQ(started + "; " + stopped, "0 " + loop + "; 0 stop " + loop);
  }
}

TEST(ShippedScenes, EveryKindGoesIntoEitherSlotOfTheBeltAtItsSmallest) {
  Stage stage(kFolder, "Belt");
  stage.Run("slide Size_Slider 0");
  for (const auto& object : stage.RunningEngine().RunningScene().Objects())
    ExpectFitForAFinger(object);
  for (const std::string side : {"L", "R"}) {
    // One stage serves all the kinds, as each round ends with its slot empty again.
    for (const Kind kind : Through(Kind::Magnum, Kind::Beat_Fever) - Kind::Canon) {
      ExpectGoesInAndOut(stage, side, kind);
    }
  }
}

std::string Insert(const std::string& tab, const std::string& item) {
  // The side keeps its underscore: L_Hammer gives L_, and so L_Empty and, with tab Main,
  // L_Main_Tab.
  const std::string side = item.substr(0, 2);
  return "tap " + side + "Empty; tap " + side + tab + "_Tab; tap " + item + "_Pick;";
}

TEST(ShippedScenes, WhatTheBeltSaysIsWhatIsHeard) {
  const std::string hum = "Kelvado_Driver_Loop";
  const std::string pair = Insert("Main", "L_Hammer") + Insert("Main", "R_Fire");
  const std::string twins = Insert("Main", "L_Claw") + Insert("Main", "R_Claw");
  const std::string laser = Insert("Specials", "L_Laser") + Insert("Specials", "R_RarudAD2");
  const std::string boosted = laser + "tap R_RarudAD2_Boost_Time_Key; stop Boost_Time;";
  const std::string set = "tap L_Laser_Face; stop Laser_After_Set; wait 1;";
  // Strings it all together: both inserts, the boost, the set, then the lever.
  const std::string recipe = boosted + set + "tap Dual_Lever; wait 2;";
  const struct {
    std::string steps, sounding, place, text;
  } cases[]{
      {pair + "tap Solo_Lever; wait 9", hum, "Solo_Label", "Solo: one buckle"},
      {pair + "tap Solo_Lever; wait 9; tap L_Hammer_Eject; tap Solo_Lever; wait 9",
       "Fire_On " + hum + " Ready_Fight Solo_Fanfare", "Solo_Label", "Solo call"},
      {Insert("Specials", "L_RarudAD_III") + Insert("Specials", "R_RarudAD_IX") +
           "tap L_RarudAD_III_Face; tap Solo_Lever; wait 1",
       hum + " RarudAD_IX_On", "L_Advice", "Tap it to recharge"},

      {Insert("Main", "L_Hammer") + "tap Finisher_Key", hum, "Finisher_Key", "Fill both"},
      {pair + "tap Finisher_Key; wait 0.7; tap Victory_Key; wait 1; tap Finisher_Key; wait 0.5",
       hum + " L_Hammer_V R_Fire_V VicSound", "Finisher_Key", "^$"},

      {laser, hum, "L_Laser_Finisher_Button", "first,.then set"},
      {laser + set, "Laser_RarudAD2_Set_Loop", "L_Laser_Finisher_Button", "Eject the laser"},
      {laser + set + "tap L_Laser_Swap; tap L_Laser_Pick; tap R_RarudAD2_Boost_Time_Key",
       "Boost_Time " + hum, "L_Laser_Finisher_Button", "Laser finish"},
      {boosted + "tap R_RarudAD2_Hiden_Button;" + set,
       "Laser_Finish_Mode_Loop Laser_RarudAD2_Finisher_Loop RarudAD2_Overdrive", "Hum_On_Key",
       "Hum off"},

      {recipe, "LaserAndBoost_On", "Hum_On_Key", "Hum off"},
      {recipe + "tap Hum_On_Key; tap R_RarudAD2_Face", hum + " LaserAndBoost_On", "Hum_On_Key",
       "Hum on"},
      {laser + set + "tap L_Laser_Eject", hum, "Hum_On_Key", "Hum on"},
      {"tap Hum_Off_Key;" + laser + set + "tap L_Laser_Eject", "", "Hum_On_Key", "Hum off"},
      {Insert("Specials", "L_RarudAD2") + "tap L_RarudAD2_Face", hum, "Hum_On_Key", "Hum on"},

      {twins + "tap R_Claw_Face; tap L_Claw_Eject", "Claw_S " + hum, "R_Advice", "for one buckle"},
      {twins + "tap L_Claw_Face; tap R_Claw_Face; down L_Claw_Face; down R_Claw_Face; wait 1", hum,
       "R_Advice", "Empty"},
  };
  for (const auto& each : cases) {
    // A fresh stage for each case, so no sound or setting carries over.
    Stage stage(kFolder, "Belt");
    stage.Run(each.steps);
    // The whole string must match, with the names in alphabetical order and one space between
    // them.
    EXPECT_EQ(stage.Sounding(), each.sounding) << each.steps;
    // The regex may match anywhere in the text; ^$ asks for an empty one.
    EXPECT_THAT(stage.TextOver(each.place), testing::ContainsRegex(each.text)) << each.steps;
  }
}

TEST(ShippedScenes, TheScriptsIncludeNothingButTheSceneAndTheStandardLibrary) {
  const std::regex include(R"(#include (\S+))");
  for (const std::string& folder :
       Words("scene belt_announcer finisher_announcer gadgets scene_utilities app_shell")) {
    for (const auto& file : std::filesystem::directory_iterator(KELVADO_SOURCE "/src/" + folder)) {
      const std::string text = ReadFile(file);
      // The iterator points into `text` and `include`, so both must stay alive through the loop; a
      // default-made one marks the end.
      for (std::sregex_iterator each(text.begin(), text.end(), include), end; each != end; ++each) {
        // In gadgets, "scene/script.h" passes and so does a header of gadgets itself, while
        // "engine/engine.h" fails. The slash in <gtest/gtest.h> rules that out too.
        EXPECT_THAT(each->str(1), testing::MatchesRegex("<[a-z_]+>|\"(scene|" + folder + ")/.*"))
            << file.path();
      }
    }
  }
}

}  // namespace
}  // namespace kelvado
