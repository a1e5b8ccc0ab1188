#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"

namespace engine {

class SoundDevice;

/// Keeps track of everything that is playing, by game time, and has the `SoundDevice` follow it
/// when there is one. The game plays through a `SoundSource`.
class Mixer {
 public:
  struct Played {
    std::string path;
    float gain = 0;  ///< As it started; 0 when muted.
  };

  /// Moves every clip on. The application calls it once a frame.
  void Advance(float seconds);

  /// The clips that were started lately, oldest first.
  const std::vector<Played>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }

  /// How often the history holds the clip at `path`, muted playings aside.
  int TimesHeard(std::string_view path) const;

 private:
  friend class SoundSource;

  struct Voice {
    int id = 0;
    Handle<const SoundSource> source;
    Sound clip;
    bool oneShot = false;
    bool loop = false;
    float volumeScale = 1;
    float position = 0;
    bool paused = false;
    bool onDevice = false;

    float Gain() const;
  };

  void PlayClipOf(const SoundSource& source);
  void PlayOneShot(const SoundSource& source, const Sound& clip, float volumeScale);
  void SetPaused(const SoundSource& source, bool paused);
  void Stop(const SoundSource& source);
  bool IsPlaying(const SoundSource& source) const;

  void Start(Voice voice);
  void StartOnDevice(Voice& voice);
  template <class Predicate>
  void StopIf(Predicate shouldStop);

  /// The device, once it is ready.
  SoundDevice* Device() const;

  std::vector<Voice> voices_;
  std::vector<Played> history_;
  int lastVoice_ = 0;
  bool deviceReady_ = false;
};

/// The application's mixer.
Mixer& Sounds();

}  // namespace engine
