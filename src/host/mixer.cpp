#include "host/mixer.h"

#include <stdexcept>
#include <vector>

namespace kelvado {

void Mixer::Play(const SoundSource& source) {
  if (device_ && source.IsAudible()) voices_[&source].reset();
}

void Mixer::Update() {
  std::erase_if(voices_, [](const auto& each) { return each.second && !each.second->Feed(); });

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
  std::erase_if(voices_, [](const auto& each) { return !each.second; });
  if (!starting.empty()) alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
}

}  // namespace kelvado
