/*
 * Takes the measurements inside this process, then those of whole programs, and prints them all as
 * one Markdown table. The environment is set before anything opens a window or a sound device, and
 * the programs spawned later inherit it.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "figure.h"
#include "host/host.h"

int main() try {
  // The same drawing and the same sound for every figure and its floor, on any machine.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  setenv("ALSOFT_CONF", (kelvado::AssetsBesideProgram() / "openal.conf").c_str(), 1);

  std::vector<kelvado::Figure> figures = kelvado::MeasureInProcess();
  const std::vector<kelvado::Figure> programs = kelvado::MeasureWholePrograms();
  figures.insert(figures.end(), programs.begin(), programs.end());

  std::printf("| Figure | Measured | Floor | Target | Met |\n|---|---|---|---|---|\n");
  for (const kelvado::Figure& each : figures) {
    std::printf("| %s | %.3g %s | %.3g %s, %s | %s | %s |\n", each.what.c_str(), each.value,
                each.unit.c_str(), each.floor, each.unit.c_str(), each.floorName.c_str(),
                each.target.c_str(), each.met ? "yes" : "NO");
  }
  // A missed target shows as "NO" in the table and leaves the exit status at 0. Only an exception
  // gives 1.
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
