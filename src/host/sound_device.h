#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <AL/alc.h>

#include "host/owned.h"

namespace kelvado {

/// An open sound device, made current for as long as this lives.
class SoundDevice {
 public:
  /// The machine's own, buffered as `config` says. Null if there is none.
  static std::unique_ptr<SoundDevice> OpenDefault(const std::filesystem::path& config);
  /// Takes over a device that has been opened. Null if it cannot be used.
  static std::unique_ptr<SoundDevice> Adopt(ALCdevice* device, std::vector<ALCint> attributes = {});

 private:
  static void Release(ALCcontext* context);

  Owned<ALCdevice, alcCloseDevice> device_;
  Owned<ALCcontext, Release> context_;
};

}  // namespace kelvado
