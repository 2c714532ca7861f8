/*
 * Cuts a step line into words and numbers and raises a BadStep for what is missing, surplus or
 * malformed. The constructor drops the comment and the outer blanks; from then on rest_ neither
 * begins nor ends with a blank, so being empty means being at the end. The views handed out point
 * into the caller's line, which has to outlive them.
 */
#include "replay/step_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene_error.h"

namespace kelvado {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // For blanks alone the search gives npos, so min removes the whole text; below, npos + 1 wraps
  // to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// A comment begins with a word that begins with '#'.
std::string_view WithoutComment(std::string_view line) {
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    if (at == 0 || kBlanks.find(line[at - 1]) != std::string_view::npos) return line.substr(0, at);
  }
  return line;
}

}  // namespace

StepLine::StepLine(std::string_view line) : rest_(Trimmed(WithoutComment(line))) {}

void StepLine::ExpectEnd() const {
  if (!AtEnd()) throw BadStep("unexpected " + Quoted(rest_));
}

std::string_view StepLine::Word() {
  if (AtEnd()) throw BadStep("the step is incomplete");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
  rest_ = Trimmed(rest_.substr(word.size()));
  return word;
}

double StepLine::Number() { return ParseNumber(Word()); }

std::string_view StepLine::Rest() { return std::exchange(rest_, {}); }

double ParseNumber(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // from_chars also reads "nan" and "inf". A comparison with NaN is false and infinity exceeds the
  // limit, so both are refused, as is 1e39.
  const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
  if (error != std::errc() || end != word.end() || !fits) {
    throw BadStep(Quoted(word) + " is not a number");
  }
  return number;
}

}  // namespace kelvado
