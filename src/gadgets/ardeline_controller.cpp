/*
 * Binds this controller's fields to scene objects and sounds by name and registers its handlers.
 * Set_Impact changes the levers at once, guided by whether Buckle is on, while the other four
 * handlers each start a routine that is given this controller by reference and reads its fields as
 * it runs.
 */
#include "gadgets/ardeline_controller.h"

#include <cstddef>
#include <string>

namespace kelvado {

ArdelineController::ArdelineController() {
  Field("Buckle", Buckle);
  Field("Buckle_Select", Buckle_Select);
  Field("Buckle_Creation", Buckle_Creation);
  Field("Creation_Lever", Creation_Lever);
  Field("Warning_Lever", Warning_Lever);
  Field("Hybrid_Buckle", Hybrid_Buckle);
  Field("Ardeline_First", Ardeline_First);
  Field("Ardeline_Fight", Ardeline_Fight);
  Field("Ardeline_FirstBuckle", Ardeline_FirstBuckle);
  Field("Ardeline_Hybrid", Ardeline_Hybrid);
  Field("Ardeline_AllMighty", Ardeline_AllMighty);
  Field("Ardeline_Strike", Ardeline_Strike);
  Field("Set_Creation_Sound", Set_Creation_Sound);
  Field("Set_Warning_Sound", Set_Warning_Sound);
  Field("WouldYourLikeACustonSelection_Sound", WouldYourLikeACustonSelection_Sound);
  Field("Hybrid_Sound", Hybrid_Sound);
  Field("AllMighty_Sound", AllMighty_Sound);
  Field("Morvath_AllMighty_Sound", Morvath_AllMighty_Sound);
  Field("Morvath_Strike_Sound", Morvath_Strike_Sound);
  Field("Morvath_Victory_Sound", Morvath_Victory_Sound);
  Field("Morvath_Finisher_Sound", Morvath_Finisher_Sound);
  Field("Warning_Loop_Shot_Sound", Warning_Loop_Shot_Sound);
  Field("Warning_Loop_Sound", Warning_Loop_Sound);
  Field("Creation_Loop_Sound", Creation_Loop_Sound);
  Field("Set_Buckle_Sound", Set_Buckle_Sound);

  // The order fixes which name goes with which row, and the list must be at least as long as
  // morvaths, since i indexes both. Row 0 binds Morvath_Sword_Buckle, Morvath_Sword_Sound,
  // Active_Morvath_Sword_Sound and Deploy_Power_Systems_Morvath_Sword_Sound.
  constexpr std::array kNames{"Sword", "Hammer", "Blaster", "Shooter", "Dueler", "Breaker", "Arms"};
  for (std::size_t i = 0; i < morvaths.size(); ++i) {
    const std::string name = std::string("Morvath_") + kNames[i];
    Field(name + "_Buckle", morvaths[i].marker);
    Field(name + "_Sound", morvaths[i].call);
    Field("Active_" + name + "_Sound", morvaths[i].warningCall);
    Field("Deploy_Power_Systems_" + name + "_Sound", morvaths[i].deployCall);
  }

  Handler("Set_Impact", &ArdelineController::Set_Impact);
  Handler("Finisher_Impact", &ArdelineController::Finisher_Impact);
  Handler("Buckle_Impact", &ArdelineController::Buckle_Impact);
  Handler("Warning_Impact", &ArdelineController::Warning_Impact);
  Handler("Creation_Impact", &ArdelineController::Creation_Impact);
}

void ArdelineController::Set_Impact() {
  if (!Buckle->IsOn()) {
    Set_Warning_Sound->Play();
    Warning_Lever->SwitchOn();
  }
  // Not an else: a scene may keep the marker under the warning lever.
  if (Buckle->IsOn()) {
    // When switching on the warning lever turns Buckle on as well, a single press gets here too:
    // both sounds are played, and the warning lever goes off again in favour of the creation
    // lever.
    Set_Creation_Sound->Play();
    Warning_Lever->SwitchOff();
    Creation_Lever->SwitchOn();
  }
}

// The four routines share one name, so the namespace alone picks the announcement. Each takes a
// reference to this controller, which must therefore outlive the routine.
void ArdelineController::Finisher_Impact() { Start(finisher::RemoveAfterSeconds(*this)); }
void ArdelineController::Buckle_Impact() { Start(buckle::RemoveAfterSeconds(*this)); }
void ArdelineController::Warning_Impact() { Start(warning::RemoveAfterSeconds(*this)); }
void ArdelineController::Creation_Impact() { Start(creation::RemoveAfterSeconds(*this)); }

}  // namespace kelvado
