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
        if constexpr (requires { field->IsSet(); }) return field->IsSet();
        return true;
      },
      slot);
}

void ExpectFieldsBound(const Script& script) {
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
  EXPECT_GE(std::min(rect.width, rect.height), 48) << object.Name();
  EXPECT_TRUE(kCanvas.Contains(rect.Corner()) && kCanvas.Contains(rect.Corner() + rect.Size()))
      << object.Name();
}

TEST(ShippedScenes, GiveEveryScriptAJobAndEveryFieldAnObject) {
  std::set<std::string> classes;
  std::string files;
  for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
    files += ReadFile(file);
    const Stage stage(kFolder, file.path().stem());
    const Scene& scene = stage.RunningEngine().RunningScene();
    for (const SceneObject& object : scene.Objects()) {
      ExpectFitForAFinger(object);
      for (const Script* script : scene.ScriptsOn(object)) {
        classes.insert(script->ClassName());
        ExpectFieldsBound(*script);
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
      const std::string call = '"' + className + '.' + (mayGoUnused ? "" : handler.first + '"');
      EXPECT_NE(files.find(call), std::string::npos) << "no control calls " << call;
    }
  }
}

std::string TabOf(Kind kind) {
  if (Through(Kind::Vashune, Kind::Ostrave).Has(kind)) return "Legends";
  return kMainAndLegendKinds.Has(kind) ? "Main" : "Specials";
}

/// Three taps put it in, one sets it, one ejects it.
void ExpectGoesInAndOut(Stage& stage, const std::string& side, Kind kind) {
  const std::string item = side + "_" + std::string(NameOf(kind));
  const std::string inSlot = item + " " + side + "_Buckle Data_" + side;
  const std::string markers = inSlot + " Set_" + side;
  stage.Run("tap " + side + "_Empty; tap " + side + "_" + TabOf(kind) + "_Tab; tap " + item +
            "_Pick");
  EXPECT_EQ(stage.OnAmong(markers), inSlot);

  const std::string started = stage.Run("tap " + item + "_Face");
  EXPECT_EQ(stage.OnAmong(markers), markers);

  const std::string stopped = stage.Run("tap " + item + "_Eject");
  for (const std::string& name : Words(markers)) EXPECT_FALSE(stage.Object(name).IsOn()) << name;
  if (kMainAndLegendKinds.Has(kind)) {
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
    for (const Kind kind : Through(Kind::Magnum, Kind::Beat_Fever) - Kind::Canon) {
      ExpectGoesInAndOut(stage, side, kind);
    }
  }
}

TEST(ShippedScenes, TheScriptsIncludeNothingButTheSceneAndTheStandardLibrary) {
  const std::regex include(R"(#include (\S+))");
  for (const std::string& folder :
       Words("scene belt_announcer finisher_announcer gadgets scene_utilities app_shell")) {
    for (const auto& file : std::filesystem::directory_iterator(KELVADO_SOURCE "/src/" + folder)) {
      const std::string text = ReadFile(file);
      for (std::sregex_iterator each(text.begin(), text.end(), include), end; each != end; ++each) {
        EXPECT_THAT(each->str(1), testing::MatchesRegex("<[a-z_]+>|\"(scene|" + folder + ")/.*"))
            << file.path();
      }
    }
  }
}

}  // namespace
}  // namespace kelvado
