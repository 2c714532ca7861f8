/*
 * Checks and converts JSON values, so that a wrong type surfaces as a SceneError naming the key.
 * The As functions return references into the value they are given, the Convert overloads write
 * into a field, and Record rejects keys that its caller does not list.
 */
#include "engine/json_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/scene_error.h"

namespace kelvado {
namespace {

void Require(bool holds, std::string_view key, const char* wanted) {
  if (!holds) throw SceneError(Quoted(key) + " must be " + wanted);
}

std::array<float, 4> FourNumbers(const Json& value, std::string_view key) {
  std::array<float, 4> numbers{};
  Require(value.is_array() && value.size() == numbers.size(), key, "four numbers");
  // Each element goes through the float conversion, so a text among the four is rejected too.
  for (std::size_t i = 0; i < numbers.size(); ++i) Convert(value[i], key, numbers[i]);
  return numbers;
}

}  // namespace

const Json::array_t& AsList(const Json& value, std::string_view key) {
  Require(value.is_array(), key, "a list");
  // The type is checked first, as get_ref would otherwise raise the JSON library's own error.
  return value.get_ref<const Json::array_t&>();
}

const Json::object_t& AsTable(const Json& value, std::string_view key) {
  Require(value.is_object(), key, "a JSON object");
  return value.get_ref<const Json::object_t&>();
}

const std::string& AsText(const Json& value, std::string_view key) {
  Require(value.is_string(), key, "a text");
  return value.get_ref<const std::string&>();
}

void Convert(const Json& value, std::string_view key, bool& out) {
  Require(value.is_boolean(), key, "true or false");
  out = value.get<bool>();
}

void Convert(const Json& value, std::string_view key, float& out) {
  Require(value.is_number(), key, "a number");
  // The size is compared as a double, before narrowing: 1e39 is a valid double but exceeds the
  // float limit of about 3.4e38.
  Require(std::abs(value.get<double>()) <= std::numeric_limits<float>::max(), key, "smaller");
  out = value.get<float>();
}

void Convert(const Json& value, std::string_view key, std::string& out) {
  out = AsText(value, key);
}

void Convert(const Json& value, std::string_view key, std::vector<float>& out) {
  // Numbers are appended, so anything already in `out` stays in front of them.
  for (const Json& number : AsList(value, key)) Convert(number, key, out.emplace_back());
}

void Convert(const Json& value, std::string_view key, Rect& out) {
  const auto [x, y, width, height] = FourNumbers(value, key);
  out = {x, y, width, height};
}

void Convert(const Json& value, std::string_view key, Colour& out) {
  const auto [red, green, blue, alpha] = FourNumbers(value, key);
  out = {red, green, blue, alpha};
}

// Returns nullptr only for an absent key. A key set to null yields a pointer to a null value,
// which the caller must handle.
const Json* Find(const Json& table, std::string_view key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &*found;
}

Record::Record(const Json& value, std::string_view key,
               std::initializer_list<std::string_view> known)
    : table_(value) {
  // AsTable also ensures that the value is an object before any key is looked up.
  for (const auto& entry : AsTable(value, key)) {
    if (std::ranges::find(known, entry.first) == known.end()) {
      throw SceneError("unknown key " + Quoted(entry.first) + " in " + Quoted(key));
    }
  }
}

}  // namespace kelvado
