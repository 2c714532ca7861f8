#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "host/owned.h"

namespace kelvado {

/// An open sound device, made current for as long as this lives.
class SoundDevice {
 public:
  /// The machine's own, buffered as `config` says. Null if there is none.
  static std::unique_ptr<SoundDevice> OpenDefault(const std::filesystem::path& config);
  /// One that needs no sound card: its mix, in mono, advances only as `Render` asks for it.
  static std::unique_ptr<SoundDevice> OpenLoopback(int rate);

  /// The next samples of the loopback device that is open.
  static void Render(std::span<float> mix);

  /// It was unplugged, or its sound server has gone. It never sounds again.
  bool IsLost() const;

 private:
  static std::unique_ptr<SoundDevice> Adopt(ALCdevice* device, std::vector<ALCint> attributes);
  static void Release(ALCcontext* context);

  Owned<ALCdevice, alcCloseDevice> device_;
  Owned<ALCcontext, Release> context_;
};

}  // namespace kelvado
