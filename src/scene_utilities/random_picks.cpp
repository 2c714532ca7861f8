/*
 * Switches a whole group off and then one random member on, at once for the list and after a
 * coroutine's wait for the slots.
 */
#include "scene_utilities/random_picks.h"

#include <cstddef>
#include <string>

namespace kelvado {

RandomList::RandomList() {
  Field("ListRandom", ListRandom);
  Handler("RandomImpact", &RandomList::RandomImpact);
}

void RandomList::RandomImpact() {
  for (const ObjectRef& entry : ListRandom) entry->SwitchOff();
  ListRandom[Platform().RandomBelow(ListRandom.size())]->SwitchOn();
}

RandomSlot::RandomSlot() {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Field names count from 1, so objects[0] is object1.
    Field("object" + std::to_string(i + 1), objects[i]);
  }
  Handler("SlotRandom", &RandomSlot::SlotRandom);
}

void RandomSlot::SlotRandom() {
  for (const ObjectRef& object : objects) object->SwitchOff();
  Start(RemoveAfterSeconds(3.0f));
}

Routine RandomSlot::RemoveAfterSeconds(float seconds) {
  co_await Wait(seconds);
  // Drawn after the wait, so the press itself decides nothing.
  objects[Platform().RandomBelow(objects.size())]->SwitchOn();
}

}  // namespace kelvado
