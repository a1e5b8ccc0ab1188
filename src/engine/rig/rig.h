#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

struct RigAnimation;
struct RigDefinition;

/// How an animation of a rig is played.
struct Playback {
  bool loop = false;
  int track = 0;      ///< Higher tracks override what they have keys for.
  Action onComplete;  ///< Runs before `Rig::Completed`, and never for a run that was cut short.
};

/// A skeletal animation, centred in its object's rectangle and scaled to fit it; an object without
/// a size shows it at its own. It plays while the object is active. docs/rigs.md lists the rigs.
///
/// An unknown skin or animation is logged as an error and changes nothing. A rig that cannot be
/// loaded draws nothing and ends every animation in the next update, so no caller waits for ever.
class Rig : public Graphic {
 public:
  Rig() = default;
  explicit Rig(std::string_view path) { Load(path); }

  /// Raised with the animation's name at the end of each run and each loop. Listeners may play,
  /// clear, hide or destroy the rig.
  Event<const std::string&> Completed;

  /// Starts afresh with the rig at a resource path such as "rigs/chest", in its first skin.
  void Load(std::string_view path);

  void SetSkin(std::string_view name);
  const std::string& Skin() const { return skin_; }

  /// Replaces what the track plays and has queued. An animation that ends holds its last frame.
  void Play(std::string_view animation, Playback playback = {});

  /// Plays after all that the track has, where a loop counts until it next comes round.
  void Queue(std::string_view animation, Playback playback = {});

  /// What the track had moved returns to the setup pose.
  void ClearTrack(int track) { tracks_.erase(track); }
  void ClearTracks() { tracks_.clear(); }

  /// The animation that the track plays or has ended on; empty when there is none.
  std::string Animation(int track = 0) const;
  bool IsPlaying(int track = 0) const;

  void Draw(DrawList& list, const Placed& placed) override;

 protected:
  void Update() override;

 private:
  struct Entry {
    std::string name;
    const RigAnimation* animation = nullptr;  ///< Null when the rig could not be loaded.
    Playback playback;
  };

  struct Track {
    std::deque<Entry> entries;  ///< Never empty. The first is the current one.
    float time = 0;
    bool ended = false;
    unsigned serial = 0;  ///< Tells this track from one that a listener has put in its place.
  };

  std::optional<Entry> MakeEntry(std::string_view animation, Playback playback) const;
  void Advance(int index, unsigned serial, float seconds);
  Affine Fitted(const DrawList& list, const Placed& placed) const;

  std::string path_;
  std::shared_ptr<const RigDefinition> definition_;
  std::string skin_;
  std::vector<Sprite> sprites_;  ///< One for each part; looked up when the skin is first drawn.
  std::map<int, Track> tracks_;
  unsigned lastSerial_ = 0;
  double age_ = 0;
};

}  // namespace engine
