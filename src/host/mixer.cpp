#include "host/mixer.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kelvado {
namespace {

using namespace std::chrono_literals;

constexpr auto kPauseBeforeReopening = 250ms;

}  // namespace

void Mixer::Play(const SoundSource& source) {
  if (source.IsAudible()) voices_[&source].reset();
}

void Mixer::Update() {
  TendDevice();
  if (!device_) {
    // A call would come too late, but a loop is still wanted when the sound is back.
    std::erase_if(voices_, [](const auto& each) { return !each.first->Settings().loop; });
    return;
  }
  StartVoices();
  // The new ones too: the picture that comes next may take long.
  std::erase_if(voices_, [](const auto& each) { return !each.second || !each.second->Feed(); });
}

void Mixer::TendDevice() {
  if (device_ && device_->IsLost()) {
    journal_.Error("the sound device is lost; running silent until it is back");
    for (auto& [source, voice] : voices_) voice.reset();
    Reopen();
  } else if (reopening_.valid() && reopening_.wait_for(0s) == std::future_status::ready) {
    device_ = reopening_.get();
    if (!device_) Reopen();
  }
}

/// Closing and opening may each wait on a sound server, so neither is for the frame loop.
void Mixer::Reopen() {
  reopening_ = std::async(std::launch::async, [lost = std::move(device_), open = open_]() mutable {
    lost.reset();
    std::this_thread::sleep_for(kPauseBeforeReopening);
    return open();
  });
}

void Mixer::StartVoices() {
  std::vector<ALuint> starting;
  for (auto& [source, voice] : voices_) {
    if (voice) continue;
    const SoundSettings& settings = source->Settings();
    try {
      voice = std::make_unique<Voice>(clips_ / (settings.clip + ".ogg"), settings);
      starting.push_back(voice->Source());
    } catch (const std::runtime_error& error) {
      journal_.Error(error.what());
    }
  }
  if (!starting.empty()) alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
}

}  // namespace kelvado
