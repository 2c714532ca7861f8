#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/devices.h"
#include "host/sound_device.h"
#include "host/voice.h"

namespace kelvado {

/// Lends a voice to each sound source for as long as it sounds.
class Mixer final : public SoundOutput {
 public:
  /// With no device it stays silent.
  Mixer(std::unique_ptr<SoundDevice> device, std::filesystem::path clips, Journal& journal)
      : device_(std::move(device)), clips_(std::move(clips)), journal_(journal) {}

  void Play(const SoundSource& source) override;
  void Stop(const SoundSource& source) override { voices_.erase(&source); }
  void Cut(const SoundSource& source) override { voices_.erase(&source); }

  /// Once a frame: starts, in step, what the frame played and did not stop, and feeds the rest.
  void Update();

  bool HasDevice() const { return device_ != nullptr; }

 private:
  std::unique_ptr<SoundDevice> device_;
  std::filesystem::path clips_;
  Journal& journal_;
  /// Null for a source that is to start at the next update.
  std::unordered_map<const SoundSource*, std::unique_ptr<Voice>> voices_;
};

}  // namespace kelvado
