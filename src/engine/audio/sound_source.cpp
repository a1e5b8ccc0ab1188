/*
 * Forwards each call to the shared mixer with this source as the key, so the source itself holds
 * settings and no record of what is playing.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/mixer.h"

namespace engine {

void SoundSource::Play() { Sounds().PlayClipOf(*this); }

void SoundSource::PlayOneShot(const Sound& sound, float volumeScale) {
  Sounds().PlayOneShot(*this, sound, volumeScale);
}

void SoundSource::Pause() { Sounds().SetPaused(*this, true); }

void SoundSource::UnPause() { Sounds().SetPaused(*this, false); }

void SoundSource::Stop() { Sounds().Stop(*this); }

bool SoundSource::IsPlaying() const { return Sounds().IsPlaying(*this); }

}  // namespace engine
