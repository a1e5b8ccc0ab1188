#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/core/ordered_map.h"
#include "engine/tween/tween.h"
#include "platform/engine_names.h"

namespace pellora {

/// Plays the music and the effects, as far as the player's settings allow. The first one keeps its
/// object across scenes.
class AudioManager : public Component {
 public:
  static constexpr int SFX_TAP = 0;
  static constexpr int SFX_POP = 1;
  static constexpr int SFX_LEVEL_START = 2;
  static constexpr int SFX_LEVEL_COMPLETE = 3;
  static constexpr int SFX_CAMERA_CAPTURE = 4;
  static constexpr int SFX_OPEN_CHEST = 5;

  static inline Handle<AudioManager> Instance;

  std::vector<Sound> listBgMusic;
  std::vector<Sound> sfxs;

  /// The music switch of the settings mutes this directly.
  SoundSource bgMusic;

  /// Effects overlap freely. With `checkLast`, one that has only just started that way is not
  /// started again. An index outside `sfxs` plays nothing.
  void PlayEffect(int index, bool checkLast = false);
  void PlayEffect(const Sound& clip, bool checkLast = false);

  /// Switches to a track, unless it is the current one.
  void PlayBGMusic(int index);

  /// Fades the music in, unless it is playing.
  void OnBgMusic();

  /// Fades the music out, then pauses it.
  void PauseBgMusic();

  void OffBgMusic();

 private:
  void Build() override;
  void Awake() override;

  bool IsRepeat(const Sound& clip);

  /// When each clip last passed the repeat check, by its path.
  OrderedMap<std::string, std::int64_t> last;

  /// The music's fade.
  Tween tween;
};

}  // namespace pellora
