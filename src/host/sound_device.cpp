#define AL_ALEXT_PROTOTYPES

#include "host/sound_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <AL/al.h>
#include <AL/alext.h>

namespace kelvado {
namespace {

/// More than any scene has sound sources, so that no call is ever dropped.
constexpr ALCint kVoices = 1024;
/// A mono clip panned to the centre of two speakers comes out this much quieter.
constexpr float kCentreMakeUp = 1.6f;

/// Each backend complains at length about a missing sound card; the host says it once.
class HushedErrors {
 public:
  HushedErrors() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  HushedErrors(const HushedErrors&) = delete;
  HushedErrors& operator=(const HushedErrors&) = delete;
  ~HushedErrors() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault(const std::filesystem::path& config) {
  // OpenAL Soft takes its buffering from a file only. One that the user has named stands.
  setenv("ALSOFT_CONF", config.c_str(), 0);
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // The mixer tells of a lost device, in plainer words.
  const HushedErrors hushed;
  return Adopt(alcOpenDevice(nullptr), {});
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
  return Adopt(alcLoopbackOpenDeviceSOFT(nullptr),
               {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                ALC_FLOAT_SOFT});
}

void SoundDevice::Render(std::span<float> mix) {
  alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), mix.data(),
                       static_cast<ALCsizei>(mix.size()));
}

bool SoundDevice::IsLost() const {
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device_.get(), ALC_CONNECTED, 1, &connected);
  return connected == ALC_FALSE;
}

std::unique_ptr<SoundDevice> SoundDevice::Adopt(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  auto sound = std::make_unique<SoundDevice>();
  sound->device_.reset(device);
  attributes.insert(attributes.end(), {ALC_MONO_SOURCES, kVoices, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                       ALC_HRTF_SOFT, ALC_FALSE, 0});
  sound->context_.reset(alcCreateContext(device, attributes.data()));
  if (!sound->context_ || !alcMakeContextCurrent(sound->context_.get())) return nullptr;
  alListenerf(AL_GAIN, kCentreMakeUp);
  return sound;
}

void SoundDevice::Release(ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

}  // namespace kelvado
