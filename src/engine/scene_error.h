#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvado {

/// A scene that does not exist, or scene data that makes no sense.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The offending word of a message, which stays on one line whatever the word holds.
inline std::string Quoted(std::string_view word) {
  std::string quoted = std::string("\"").append(word).append("\"");
  std::ranges::replace_if(
      quoted, [](unsigned char letter) { return letter < ' '; }, '?');
  return quoted;
}

}  // namespace kelvado
