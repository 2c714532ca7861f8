/*
 * Reads which card markers are on and answers with that card's sounds, lights and finish mode.
 * Set_Impact announces the card and offers the laser button; LaserOn_Impact then ends the waiting
 * sound and plays the loading one. Normal and premium cards are kept in separate arrays because
 * they differ in what they light and which sound has to be stopped.
 */
#include "gadgets/laser_tornquil_controller.h"

#include <cstddef>

namespace kelvado {

LaserTornquilController::LaserTornquilController() {
  constexpr std::array kNormalNames{"Parvel", "Quillith", "Damsort", "Lorrib"};
  for (std::size_t i = 0; i < normalCards.size(); ++i) {
    const std::string name = kNormalNames[i];
    CardFields(name, normalCards[i]);
    Field(name + "_LED", normalCards[i].led);
  }
  CardFields("Premium_Quillith", premiumCards[0]);
  CardFields("Premium_Damsort", premiumCards[1]);
  Field("Set", Set);
  Field("Loop_Set", Loop_Set);
  Field("LaserOn_button", LaserOn_button);
  Field("Support_LED", Support_LED);
  Field("Primary_Finish_Mode_Sound_Header", Primary_Finish_Mode_Sound_Header);
  Field("Premium_Finish_Mode_Sound_Header", Premium_Finish_Mode_Sound_Header);
  Handler("Set_Impact", &LaserTornquilController::Set_Impact);
  Handler("LaserOn_Impact", &LaserTornquilController::LaserOn_Impact);
}

// Serves both kinds of card, since NormalCard derives from Card. The LED is bound by the caller
// because premium cards have none.
void LaserTornquilController::CardFields(const std::string& name, Card& card) {
  Field(name + "_Card", card.marker);
  Field(name + "_Set", card.setCall);
  Field(name + "_Loading", card.loadingCall);
}

void LaserTornquilController::Set_Impact() {
  for (const NormalCard& card : normalCards) {
    if (!card.marker->IsOn()) continue;
    card.setCall->Play();
    Loop_Set->Play();
    LaserOn_button->SwitchOn();
    card.led->SwitchOn();
    Support_LED->SwitchOn();
  }
  // Premium cards start neither Loop_Set nor the support light; their own set call is what
  // LaserOn_Impact stops later.
  for (const Card& card : premiumCards) {
    if (!card.marker->IsOn()) continue;
    card.setCall->Play();
    LaserOn_button->SwitchOn();
  }
}

void LaserTornquilController::LaserOn_Impact() {
  for (const NormalCard& card : normalCards) {
    if (!card.marker->IsOn() || Set->IsOn()) continue;
    card.loadingCall->Play();
    Loop_Set->Stop();
    Primary_Finish_Mode_Sound_Header->SwitchOn();
    // The two headers are switched as a pair so that one finish mode replaces the other. If cards
    // of both kinds are on, the premium loop runs last and its header stays on.
    Premium_Finish_Mode_Sound_Header->SwitchOff();
  }
  for (const Card& card : premiumCards) {
    if (!card.marker->IsOn() || Set->IsOn()) continue;
    card.setCall->Stop();
    card.loadingCall->Play();
    Primary_Finish_Mode_Sound_Header->SwitchOff();
    Premium_Finish_Mode_Sound_Header->SwitchOn();
  }
}

}  // namespace kelvado
