/*
 * Raises the errors for empty references and lists, with the field's name in the message.
 */
#include "scene/reference.h"

namespace kelvado {

void RaiseEmpty(std::string_view field) {
  throw ScriptError("empty reference in " + std::string(field));
}

// On an unset list size() raises first, before the index is compared.
const ObjectRef& ObjectList::operator[](std::size_t index) const {
  if (index >= size()) {
    throw ScriptError("no entry " + std::to_string(index) + " in " + std::string(field_));
  }
  return Entries()[index];
}

const std::vector<ObjectRef>& ObjectList::Entries() const {
  if (!entries_) RaiseEmpty(field_);
  return *entries_;
}

}  // namespace kelvado
