/*
 * Turns the object's on state into output calls: off cuts the clip, on plays it only with
 * autoplay.
 */
#include "scene/sound_source.h"

#include "scene/scene_object.h"

namespace kelvado {

void SoundSource::FollowObject() const {
  if (!IsAudible()) {
    output_.Cut(*this);
  } else if (settings_.autoplay) {
    Play();
  }
}

bool SoundSource::IsAudible() const { return object_.IsOn(); }

}  // namespace kelvado
