#pragma once

#include <array>
#include <string>

#include "scene/script.h"

namespace kelvado {

/// The card-reading laser gadget.
class LaserTornquilController final : public Script {
 public:
  LaserTornquilController();

  /// Sets the card that sits in the gadget and brings out the laser-on button.
  void Set_Impact();
  /// Loads the card and opens its finish mode, unless `Set` is on.
  void LaserOn_Impact();

 private:
  struct Card {
    ObjectRef marker;      ///< <name>_Card
    SoundRef setCall;      ///< <name>_Set
    SoundRef loadingCall;  ///< <name>_Loading
  };
  struct NormalCard : Card {
    ObjectRef led;  ///< <name>_LED
  };

  void CardFields(const std::string& name, Card& card);

  std::array<NormalCard, 4> normalCards;
  std::array<Card, 2> premiumCards;
  ObjectRef Set;
  SoundRef Loop_Set;
  ObjectRef LaserOn_button;
  ObjectRef Support_LED;
  ObjectRef Primary_Finish_Mode_Sound_Header;
  ObjectRef Premium_Finish_Mode_Sound_Header;
};

}  // namespace kelvado
