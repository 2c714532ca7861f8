/*
 * Ties the window, painter, mixer and engine together and drives them one frame at a time. A frame
 * waits for its turn, polls the window, passes the inputs and the time since the start to the
 * engine, then updates sound and picture. The caller repeats RunFrame until it returns false.
 */
#include "host/host.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "host/composer.h"

namespace kelvado {
namespace {

constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 60};

std::FILE* CopyOfStandardError() {
  // A duplicate descriptor still reaches the original destination when descriptor 2 is redirected.
  // If it cannot be made, the result is null and Error stays silent.
  const int copy = dup(STDERR_FILENO);
  return copy < 0 ? nullptr : fdopen(copy, "w");
}

}  // namespace

std::filesystem::path AssetsBesideProgram() {
  // On Linux this link leads to the running executable, so /opt/app/bin/program gives
  // /opt/app/assets.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

// Members are built in the order the class declares them: the painter needs the window's renderer,
// and the engine, built after the mixer and machine, is handed both.
Host::Host(HostSetup setup, std::string_view firstScene)
    : showDebugLog_(setup.showDebugLog),
      errors_(CopyOfStandardError()),
      painter_(window_.Renderer(), setup.assets, *this),
      mixer_([config = setup.assets / "openal.conf"] { return SoundDevice::OpenDefault(config); },
             setup.assets / "clips", *this),
      engine_({setup.assets / "scenes", std::move(setup.scripts), std::move(setup.settings),
               std::random_device()()},
              {mixer_, machine_, *this}) {
  if (!mixer_.HasDevice()) std::cerr << "kelvado: warning: no sound device, running silent\n";
  engine_.EnterFirstScene(firstScene);
  Present();
  began_ = nextFrame_ = Clock::now();
}

bool Host::RunFrame() {
  // A frame due at 100 ms that wakes on time puts the next at about 117 ms. One that wakes at 150
  // ms makes the next due at once, and the lost frames are dropped.
  std::this_thread::sleep_until(nextFrame_);
  const Clock::time_point now = Clock::now();
  // Frames that were missed are not made up for.
  nextFrame_ = std::max(nextFrame_ + kFramePeriod, now);

  const WindowNews news = window_.Poll();
  if (news.pictureLost) painter_.Invalidate();
  engine_.RunFrame(std::chrono::duration<double>(now - began_).count(), news.inputs);
  if (news.closed || engine_.HasQuit()) return false;
  Present();
  return true;
}

void Host::Present() {
  // Sound first: the ear notices a delay sooner than the eye.
  mixer_.Update();
  if (!window_.IsShown()) {
    painter_.Invalidate();
    return;
  }
  const Viewport viewport = window_.CurrentViewport();
  painter_.Paint(Compose(engine_, viewport), viewport);
}

void Host::Log(std::string_view line) {
  if (showDebugLog_) std::cout << line << '\n' << std::flush;
}

void Host::Error(std::string_view message) {
  if (!errors_) return;
  // A string_view need not end in a null character, so it is copied into a string for %s.
  std::fprintf(errors_.get(), "kelvado: error: %s\n", std::string(message).c_str());
  std::fflush(errors_.get());
}

}  // namespace kelvado
