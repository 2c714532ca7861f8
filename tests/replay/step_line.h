#pragma once

#include <stdexcept>
#include <string_view>

namespace kelvado {

class BadStep : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads one line of steps word by word, less its comment. Raises a BadStep for what is not there.
class StepLine {
 public:
  explicit StepLine(std::string_view line);

  bool AtEnd() const { return rest_.empty(); }
  void ExpectEnd() const;

  std::string_view Word();
  double Number();
  /// Everything not yet read.
  std::string_view Rest();

 private:
  std::string_view rest_;
};

/// Raises a BadStep unless the whole word is a number that single precision can hold.
double ParseNumber(std::string_view word);

}  // namespace kelvado
