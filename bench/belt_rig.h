#pragma once

#include <string_view>

#include "host/host.h"

namespace kelvado {

/// The app's own engine, mixer and painter on the scene "Belt", stepped by hand. The mix goes to
/// the loopback device, so that it can run faster than real time.
class BeltRig final : private Journal {
 public:
  explicit BeltRig(const Window& window);

  /// A frame of the engine and the mixer, with a tap on the control if one is named.
  void RunFrame(std::string_view tapped = {});
  void Paint();
  /// Plays out the sound of one frame, and returns whether there was any.
  bool Listen();

  const Scene& Belt() const { return engine_.RunningScene(); }

 private:
  void Error(std::string_view message) override;

  const Window& window_;
  Painter painter_;
  Mixer mixer_;
  ThisMachine machine_;
  Engine engine_;
  double seconds_ = 0;
};

}  // namespace kelvado
