#pragma once

#include "engine/audio/sound.h"
#include "engine/core/handle.h"

namespace engine {

/// Plays clips, and falls silent when it is destroyed. `volume` and `mute` act on what is already
/// playing; `clip` and `loop` are read by `Play`.
class SoundSource : public Tracked {
 public:
  Sound clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;

  /// Plays `clip` from its start, or on from where it was paused.
  void Play();

  /// Plays `sound` once, over whatever else this source is playing.
  void PlayOneShot(const Sound& sound, float volumeScale = 1);

  void Pause();
  void UnPause();
  void Stop();

  /// Whether a clip is running, even unheard. A paused one is not.
  bool IsPlaying() const;
};

}  // namespace engine
