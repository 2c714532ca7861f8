/*
 * Puts a group of scene objects back to a known arrangement from one constant table. The
 * constructor binds each row's name to the object at the same index, and SetRemover walks the same
 * indices to apply the states, so a row's position ties its name, object and state together.
 */
#include "gadgets/remove_buckle_set.h"

#include <cstddef>

namespace kelvado {
namespace {

enum class State { Off, On };

struct Reset {
  const char* field;
  State state;
};

// Rows are applied from top to bottom. Only Ardeline_First_Buckle and Ardeline_Buckle end up on;
// at index 6, for instance, objects[6] is Ardeline_First_Buckle and is switched on.
constexpr std::array kResets{
    Reset{"Data_Library", State::Off},
    Reset{"Fight_Library", State::Off},
    Reset{"Active_Sound_Library", State::Off},
    Reset{"Side_Fight_Buckle", State::Off},
    Reset{"Ardeline_Systems", State::Off},
    Reset{"Ardeline_Fight", State::Off},
    Reset{"Ardeline_First_Buckle", State::On},
    Reset{"Ardeline_First", State::Off},
    Reset{"Ardeline_Hybrid", State::Off},
    Reset{"Ardeline_All_Might", State::Off},
    Reset{"Ardeline_Strike", State::Off},
    Reset{"Ardeline_Buckle", State::On},
    Reset{"Ardeline_Morvath_Sword", State::Off},
    Reset{"Ardeline_Morvath_Hammer", State::Off},
    Reset{"Ardeline_Morvath_Blaster", State::Off},
    Reset{"Ardeline_Morvath_Shooter", State::Off},
    Reset{"Ardeline_Morvath_Dualer", State::Off},  // Meant: the other scripts spell it Dueler.
    Reset{"Ardeline_Morvath_Breaker", State::Off},
    Reset{"Ardeline_Morvath_Arms", State::Off},
};

}  // namespace

RemoveBuckleSet::RemoveBuckleSet() {
  // Adding or removing a row without resizing objects stops the build here, before any index could
  // run past either array.
  static_assert(kResets.size() == std::tuple_size_v<decltype(objects)>);
  for (std::size_t i = 0; i < kResets.size(); ++i) Field(kResets[i].field, objects[i]);
  Field("SetLRemove", SetLRemove);
  Handler("SetRemover", &RemoveBuckleSet::SetRemover);
}

void RemoveBuckleSet::SetRemover() {
  for (std::size_t i = 0; i < kResets.size(); ++i) {
    if (kResets[i].state == State::On) {
      objects[i]->SwitchOn();
    } else {
      objects[i]->SwitchOff();
    }
  }
}

}  // namespace kelvado
