/*
 * Steps the engine by hand for the benchmarks: a frame advances a private clock by a sixtieth of a
 * second, feeds in at most one tap and updates the mixer. Painting and listening are separate
 * calls, so a caller can time or skip them. An error that reaches the journal is thrown as an
 * exception and so ends the run.
 */
#include "belt_rig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scripts.h"
#include "engine/layout.h"
#include "host/composer.h"

namespace kelvado {
namespace {

constexpr int kRate = 48000;

}  // namespace

BeltRig::BeltRig(const Window& window)
    : window_(window),
      painter_(window.Renderer(), AssetsBesideProgram(), *this),
      mixer_([] { return SoundDevice::OpenLoopback(kRate); }, AssetsBesideProgram() / "clips",
             *this),
      engine_({AssetsBesideProgram() / "scenes", AllScripts()}, {mixer_, machine_, *this}) {
  engine_.EnterFirstScene("Belt");
}

void BeltRig::RunFrame(std::string_view tapped) {
  std::vector<Input> inputs;
  if (!tapped.empty()) {
    // Down and up go into the same frame, so one call holds the whole tap.
    const Vec2 at = CanvasRect(Belt().Object(tapped)).Centre();
    inputs.emplace_back(PointerEvent{PointerEvent::Phase::Down, 0, at});
    inputs.emplace_back(PointerEvent{PointerEvent::Phase::Up, 0, at});
  }
  seconds_ += 1.0 / 60;
  engine_.RunFrame(seconds_, inputs);
  mixer_.Update();
}

void BeltRig::Paint() {
  const Viewport viewport = window_.CurrentViewport();
  painter_.Paint(Compose(engine_, viewport), viewport);
}

bool BeltRig::Listen() {
  // 48,000 / 60 = 800 samples, one frame's worth, so one call per RunFrame keeps sound and clock
  // in step.
  std::array<float, kRate / 60> mix{};
  SoundDevice::Render(mix);
  return std::ranges::any_of(mix, [](float sample) { return std::abs(sample) > 1e-6f; });
}

void BeltRig::Error(std::string_view message) { throw std::logic_error(std::string(message)); }

}  // namespace kelvado
