#include "host/voice.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <AL/alext.h>

namespace kelvado {

Voice::Voice(const std::filesystem::path& file, const SoundSettings& settings)
    : file_(sf_open(file.c_str(), SFM_READ, &format_)), loop_(settings.loop) {
  const auto failure = [&](const char* why) {
    return std::runtime_error("cannot play " + file.string() + ": " + why);
  };
  if (!file_) throw failure(sf_strerror(nullptr));
  if (format_.channels > 2) throw failure("it has more than two channels");
  // A file cut short has no last page to take its length from.
  if (format_.frames <= 0 || format_.frames == SF_COUNT_MAX) throw failure("it is incomplete");

  alGenSources(1, &source_);
  alGenBuffers(kBuffers, buffers_.data());
  alSourcef(source_, AL_GAIN, std::max(settings.volume, 0.0f));
  // One buffer only, so that it starts soon. The first Feed adds the others.
  Queue(buffers_[buffersInUse_++]);
}

Voice::~Voice() {
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBuffers, buffers_.data());
}

bool Voice::Feed() {
  // Read before the count of played buffers: if it had stopped by now, they all have played.
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  ALint played = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);

  bool queued = false;
  for (; played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    queued |= Queue(buffer);
  }
  while (buffersInUse_ < buffers_.size()) queued |= Queue(buffers_[buffersInUse_++]);

  if (state == AL_PLAYING) return true;
  if (queued) alSourcePlay(source_);  // It had run dry.
  return queued;
}

bool Voice::Queue(ALuint buffer) {
  const sf_count_t wanted = format_.samplerate / kBuffersPerSecond;
  std::vector<float> samples(static_cast<std::size_t>(wanted * format_.channels));
  sf_count_t frames = sf_readf_float(file_.get(), samples.data(), wanted);
  // A loop wraps within the buffer, so that it has no seam.
  while (loop_ && frames < wanted && sf_seek(file_.get(), 0, SEEK_SET) == 0) {
    const sf_count_t more =
        sf_readf_float(file_.get(), samples.data() + frames * format_.channels, wanted - frames);
    if (more <= 0) break;
    frames += more;
  }
  if (frames <= 0) return false;

  const auto bytes = static_cast<ALsizei>(frames * format_.channels) * ALsizei{sizeof(float)};
  alBufferData(buffer, format_.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
               samples.data(), bytes, format_.samplerate);
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

}  // namespace kelvado
