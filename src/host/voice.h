#pragma once

#include <array>
#include <filesystem>

#include <AL/al.h>
#include <sndfile.h>

#include "host/owned.h"
#include "scene/sound_source.h"

namespace kelvado {

/// One sounding clip, decoded from its file a little ahead of the ear.
class Voice {
 public:
  /// Ready to start. Raises an error that names the file if it cannot be played.
  Voice(const std::filesystem::path& file, const SoundSettings& settings);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  ALuint Source() const { return source_; }
  /// Decodes as much as there is room for. Returns false once the clip has played out.
  bool Feed();

 private:
  /// A second in all, which is how long the frame loop may stall without a gap in the sound.
  static constexpr int kBuffers = 5;
  static constexpr int kBuffersPerSecond = 5;

  bool Queue(ALuint buffer);

  SF_INFO format_{};
  Owned<SNDFILE, sf_close> file_;
  bool loop_;
  ALuint source_ = 0;
  std::array<ALuint, kBuffers> buffers_{};
  std::size_t buffersInUse_ = 0;
};

}  // namespace kelvado
