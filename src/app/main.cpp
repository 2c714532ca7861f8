#include <exception>
#include <iostream>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/scripts.h"
#include "engine/user_locale.h"
#include "host/host.h"

int main(int argc, char** argv) try {
  kelvado::HostSetup setup{kelvado::AssetsBesideProgram(), kelvado::AllScripts()};
  setup.settings.decimalSeparator = kelvado::UserDecimalSeparator();

  CLI::App options("Kelvado, a toy belt that calls out its buckles. Escape goes back.");
  options
      .add_option("--banner-ad-unit", setup.settings.bannerAdUnit,
                  "The banner's ad unit identifier; blank for no banner")
      ->capture_default_str();
  options
      .add_option("--interstitial-ad-unit", setup.settings.interstitialAdUnit,
                  "The interstitial's ad unit identifier; blank for no interstitial")
      ->capture_default_str();
  options.add_flag("--debug-log", setup.showDebugLog, "Print the debug log on standard output");
  CLI11_PARSE(options, argc, argv);

  kelvado::Host host(std::move(setup), "Main Menu");
  while (host.RunFrame()) {
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "kelvado: " << error.what() << '\n';
  return 1;
}
