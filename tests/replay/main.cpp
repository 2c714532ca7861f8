/*
 * Runs a scene from the command line: options fill the engine's setup, steps come from standard
 * input and the trace goes to standard output. The exit code is 0 after a full run and 1 after an
 * error, which is printed to standard error so that it does not mix with the trace.
 */
#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/scripts.h"
#include "engine/user_locale.h"
#include "replay/replay.h"

int main(int argc, char** argv) try {
  kelvado::EngineSetup setup{.sceneFolder = {}, .scripts = kelvado::AllScripts()};
  setup.settings.decimalSeparator = kelvado::UserDecimalSeparator();
  std::string firstScene;
  double fps = 60;

  CLI::App options("Runs a scene from the steps on standard input and prints what happens.");
  options.add_option("--scenes", setup.sceneFolder, "The folder of scene files")->required();
  options.add_option("--scene", firstScene, "The scene to start in")->required();
  options.add_option("--fps", fps, "Frames a second")
      ->check(CLI::Range(0.001, 1e6))
      ->capture_default_str();
  options.add_option("--seed", setup.randomSeed, "Seeds the random picks")->capture_default_str();
  try {
    options.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but with exit code 0. The library's various
    // other codes all become 1.
    return options.exit(error) == 0 ? 0 : 1;
  }

  // Standard input stays tied to standard output, so a step typed by hand shows its trace at once.
  std::ios::sync_with_stdio(false);
  kelvado::Replay(std::move(setup), firstScene, fps, std::cout).Run(std::cin);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "replay: " << error.what() << '\n';
  return 1;
}
