#pragma once

#include <filesystem>
#include <functional>
#include <future>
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
  using Opener = std::function<std::unique_ptr<SoundDevice>()>;

  /// If `open` gives no device, it stays silent. Should the device be lost later, `open` is tried
  /// on another thread until it gives a new one; then the loops begin again.
  Mixer(Opener open, std::filesystem::path clips, Journal& journal)
      : open_(std::move(open)), device_(open_()), clips_(std::move(clips)), journal_(journal) {}

  void Play(const SoundSource& source) override;
  void Stop(const SoundSource& source) override { voices_.erase(&source); }
  void Cut(const SoundSource& source) override { voices_.erase(&source); }

  /// Once a frame: starts, in step, what the frame played and did not stop, then feeds them all.
  void Update();

  bool HasDevice() const { return device_ != nullptr; }

 private:
  void TendDevice();
  void Reopen();
  void StartVoices();

  Opener open_;
  std::unique_ptr<SoundDevice> device_;
  /// Valid from the loss of a device until there is a new one.
  std::future<std::unique_ptr<SoundDevice>> reopening_;
  std::filesystem::path clips_;
  Journal& journal_;
  /// Null for a source that is to start at the next update that has a device.
  std::unordered_map<const SoundSource*, std::unique_ptr<Voice>> voices_;
};

}  // namespace kelvado
