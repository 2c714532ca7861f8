#include <cstdio>
#include <exception>

#include "figure.h"

int main() try {
  std::vector<kelvado::Figure> figures = kelvado::MeasureWholePrograms();
  const std::vector<kelvado::Figure> timed = kelvado::MeasureInProcess();
  figures.insert(figures.begin(), timed.begin(), timed.end());

  std::printf("| Figure | Measured | Floor | Target | Met |\n|---|---|---|---|---|\n");
  for (const kelvado::Figure& each : figures) {
    std::printf("| %s | %.3g %s | %.3g %s, %s | %s | %s |\n", each.what.c_str(), each.value,
                each.unit.c_str(), each.floor, each.unit.c_str(), each.floorName.c_str(),
                each.target.c_str(), each.met ? "yes" : "NO");
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
