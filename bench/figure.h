#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace kelvado {

/// A measurement beside its floor, taken in the same run, and its target.
struct Figure {
  std::string what;
  std::string unit;
  double value;
  std::string floorName;
  double floor;
  std::string target;
  bool met;
};

/// Of an odd number of samples, which it leaves sorted.
inline double Median(std::span<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

/// The figures that are timed within this program.
std::vector<Figure> MeasureInProcess();
/// The figures that compare whole programs.
std::vector<Figure> MeasureWholePrograms();

}  // namespace kelvado
