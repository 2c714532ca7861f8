/*
 * Builds the setup from the assets, the script catalog and the user's locale, lets the command
 * line override parts of it, and runs frames from the main menu until the host says to stop.
 */
#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/scripts.h"
#include "engine/user_locale.h"
#include "host/host.h"

int main(int argc, char** argv) try {
  kelvado::HostSetup setup{kelvado::AssetsBesideProgram(), kelvado::AllScripts()};
  setup.settings.decimalSeparator = kelvado::UserDecimalSeparator();

  CLI::App options("Kelvado, a toy belt that calls out its buckles. Escape goes back.");
  // Writes straight into the setup, so parsing has to come before the setup is moved into the
  // host. The help text quotes the value held at this point as the default.
  const auto addAdUnit = [&options](const std::string& ad, std::string& unit) {
    // The value is optional so that a bare "--banner-ad-unit=" is blank too.
    options
        .add_option_function<std::string>(
            "--" + ad + "-ad-unit", [&unit](const std::string& given) { unit = given; },
            "The " + ad + "'s ad unit identifier, blank for none (" + unit + ")")
        ->expected(0, 1);
  };
  addAdUnit("banner", setup.settings.bannerAdUnit);
  addAdUnit("interstitial", setup.settings.interstitialAdUnit);
  options.add_flag("--debug-log", setup.showDebugLog, "Print the debug log on standard output");
  // Returns from main on a bad option, and also after printing the help.
  CLI11_PARSE(options, argc, argv);

  kelvado::Host host(std::move(setup), "Main Menu");
  while (host.RunFrame()) {
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "kelvado: " << error.what() << '\n';
  return 1;
}
