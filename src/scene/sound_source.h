#pragma once

#include <string>
#include <utility>

namespace kelvado {

class SceneObject;
class SoundSource;

/// Where sound goes. This base class is the silent fallback.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  /// Starts the clip from its beginning. Called for a source that is not audible too.
  virtual void Play(const SoundSource& /*source*/) {}
  virtual void Stop(const SoundSource& /*source*/) {}
  /// The source falls silent without having been stopped: its object went off or its scene ended.
  virtual void Cut(const SoundSource& /*source*/) {}
};

struct SoundSettings {
  std::string clip;
  bool loop = false;
  float volume = 1;
  bool autoplay = false;
};

/// Holds one clip. It sounds only while its object is on.
class SoundSource {
 public:
  SoundSource(const SceneObject& object, SoundOutput& output, SoundSettings settings)
      : object_(object), output_(output), settings_(std::move(settings)) {}
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;
  ~SoundSource() { output_.Cut(*this); }

  /// Starts the clip from its beginning, also while it is still sounding.
  void Play() const { output_.Play(*this); }
  void Stop() const { output_.Stop(*this); }

  /// Follows the object: autoplays if it is on, falls silent if it is off.
  void FollowObject() const;

  bool IsAudible() const;
  const SoundSettings& Settings() const { return settings_; }

 private:
  const SceneObject& object_;
  SoundOutput& output_;
  SoundSettings settings_;
};

}  // namespace kelvado
