#pragma once

#include <memory>

#include "engine/audio/sound.h"

namespace engine {

/// What makes sounds heard. An application without this service is silent, and otherwise the same.
/// A voice is one playing of one clip; a voice that the device does not know is passed over.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  /// Asked once a frame. Voices are started only after it has said yes.
  virtual bool Ready() = 0;

  virtual void Start(int voice, const Sound& clip, bool loop, float gain) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void Stop(int voice) = 0;
};

/// The sound card. It is opened on another thread after the first frame, and is never ready on a
/// machine that has none.
std::unique_ptr<SoundDevice> MakeSystemSoundDevice();

}  // namespace engine
