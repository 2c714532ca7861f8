#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "scene/geometry.h"

// Strict readings of JSON values. `key` is the word that the SceneError blames for a wrong type.

namespace kelvado {

using Json = nlohmann::json;

const Json::array_t& AsList(const Json& value, std::string_view key);
const Json::object_t& AsTable(const Json& value, std::string_view key);
const std::string& AsText(const Json& value, std::string_view key);

void Convert(const Json& value, std::string_view key, bool& out);
void Convert(const Json& value, std::string_view key, float& out);
void Convert(const Json& value, std::string_view key, std::string& out);
void Convert(const Json& value, std::string_view key, std::vector<float>& out);
void Convert(const Json& value, std::string_view key, Rect& out);
void Convert(const Json& value, std::string_view key, Colour& out);

/// The value under `key`, or null if there is none.
const Json* Find(const Json& table, std::string_view key);

/// A JSON object that may hold the given keys and no others.
class Record {
 public:
  Record(const Json& value, std::string_view key, std::initializer_list<std::string_view> known);

  /// Leaves `out` as it is if the key is absent.
  template <class T>
  void Read(std::string_view key, T& out) const {
    if (const Json* value = Find(table_, key)) Convert(*value, key, out);
  }

 private:
  const Json& table_;
};

}  // namespace kelvado
