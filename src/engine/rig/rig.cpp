/*
 * Plays animations on numbered tracks and draws a figure made of parts. `Load` sets the
 * definition, and `Play` and `Queue` put entries on a track. `Update` moves the tracks on and
 * reports completions, while `Draw` works out the pose afresh from the track times and places each
 * part by its parent. Sprites are loaded by the first `Draw` that needs them after a change of rig
 * or skin.
 */
#include "engine/rig/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/draw_list.h"
#include "engine/rig/rig_definition.h"

namespace engine {
namespace {

constexpr double kFullTurn = 360;

/// A part in its parent's space, `age` seconds into the rig's life.
Affine LocalTransform(const RigPart& part, const RigPartPose& pose, double age) {
  // Reduced to one turn while still a `double`, so that a long life does not cost the angle its
  // precision: a spin of 90 at age 5 is 450, which becomes 90.
  const float spun = static_cast<float>(std::fmod(part.spin * age, kFullTurn));
  // Squash widens by as much as it flattens: 1.25 gives 1.25 across and 0.8 up. At 0 both are 0,
  // not a division by zero, and `Draw` leaves the part out.
  const Vec2 stretch{pose.scaleX * pose.squash, pose.squash != 0 ? pose.scaleY / pose.squash : 0};
  return Affine::From(part.at + Vec2{pose.x, pose.y}, part.angle + pose.angle + spun,
                      part.scale * stretch * pose.scale);
}

std::vector<Sprite> SpritesOf(const RigDefinition::Skin& skin) {
  std::vector<Sprite> sprites;
  // An empty path still adds an empty sprite, because `Draw` finds sprites by the index of their
  // part.
  for (const std::string& path : skin)
    sprites.push_back(path.empty() ? Sprite() : LoadSprite(path));
  return sprites;
}

}  // namespace

void Rig::Load(std::string_view path) {
  // Tracks go first, as their entries point to animations of the definition about to be replaced.
  ClearTracks();
  sprites_.clear();
  path_ = path;
  definition_ = LoadRig(path);
  skin_ = definition_ ? definition_->skins.begin()->first : "";
  if (definition_ && !definition_->autoplay.empty()) Play(definition_->autoplay, {.loop = true});
}

void Rig::SetSkin(std::string_view name) {
  if (definition_ && !definition_->skins.contains(std::string(name))) {
    log::Error("Rig \"{}\" has no skin \"{}\"", path_, name);
    return;
  }
  skin_ = name;
  sprites_.clear();
}

// With no definition, any name gives an entry without an animation. It counts as lasting 0
// seconds, so the next `Update` completes it and its callback still runs. Null is only for a name
// that a loaded rig lacks.
std::optional<Rig::Entry> Rig::MakeEntry(std::string_view animation, Playback playback) const {
  Entry entry{.name = std::string(animation), .playback = std::move(playback)};
  if (!definition_) return entry;
  entry.animation = definition_->animations.Find(entry.name);
  if (entry.animation) return entry;
  log::Error("Rig \"{}\" has no animation \"{}\"", path_, animation);
  return std::nullopt;
}

void Rig::Play(std::string_view animation, Playback playback) {
  // Read before `playback` is moved from.
  const int index = playback.track;
  if (auto entry = MakeEntry(animation, std::move(playback))) {
    // The new serial tells an `Advance` under way that its track was replaced. An unknown name
    // never gets here and leaves the track playing as it was.
    tracks_[index] = {.entries = {std::move(*entry)}, .serial = ++lastSerial_};
  }
}

void Rig::Queue(std::string_view animation, Playback playback) {
  const int index = playback.track;
  // With nothing playing there is no completion to wait for, so the entry starts at once.
  if (!IsPlaying(index)) return Play(animation, std::move(playback));
  if (auto entry = MakeEntry(animation, std::move(playback))) {
    tracks_[index].entries.push_back(std::move(*entry));
  }
}

std::string Rig::Animation(int track) const {
  const auto found = tracks_.find(track);
  // An ended track keeps its last entry, so it still gives that name.
  return found == tracks_.end() ? "" : found->second.entries.front().name;
}

bool Rig::IsPlaying(int track) const {
  const auto found = tracks_.find(track);
  return found != tracks_.end() && !found->second.ended;
}

void Rig::Update() {
  age_ += DeltaTime();
  // Listed beforehand, because callbacks may change `tracks_` during the pass. A track they start
  // is first advanced by the next `Update`.
  std::vector<std::pair<int, unsigned>> playing;
  for (const auto& [index, track] : tracks_) {
    if (!track.ended) playing.emplace_back(index, track.serial);
  }
  for (const auto& [index, serial] : playing) Advance(index, serial, DeltaTime());
}

void Rig::Advance(int index, unsigned serial, float seconds) {
  // Listeners may do anything to the rig, so the track is looked up afresh after each completion.
  while (IsActiveAndEnabled()) {
    const auto found = tracks_.find(index);
    if (found == tracks_.end() || found->second.serial != serial || found->second.ended) return;
    Track& track = found->second;
    const RigAnimation* const animation = track.entries.front().animation;
    const float duration = animation ? animation->duration : 0;
    if (track.time + seconds < duration) {
      track.time += seconds;
      return;
    }

    // What is left over carries into the next entry or loop: at 0.9 of a 1 second animation, a
    // step of 0.3 leaves 0.2.
    seconds = std::max(0.0f, seconds - (duration - track.time));
    // A copy, since the entry may be popped here or replaced by its own callback.
    const Entry completed = track.entries.front();
    // A waiting entry takes over even from a looping one, once the current round is complete.
    if (track.entries.size() > 1) {
      track.entries.pop_front();
    } else {
      track.ended = !completed.playback.loop || !animation;
    }
    // An ended track stays at its full duration, so `Draw` goes on showing the last pose.
    track.time = track.ended ? duration : 0;
    if (completed.playback.onComplete) completed.playback.onComplete();
    Completed.Raise(completed.name);
  }
}

// One scale serves both axes, so the rig keeps its shape. A rig of 100 by 200 in a room of 200 by
// 200 has ratios 2 and 1: covering the screen takes 2 and overflows, while fitting the rectangle
// takes 1.
Affine Rig::Fitted(const DrawList& list, const Placed& placed) const {
  const auto ratio = [this](Vec2 room) {
    return Vec2{room.x / definition_->size.x, room.y / definition_->size.y};
  };
  if (definition_->coversScreen) {
    const auto [across, up] = ratio(list.CanvasSize());
    return Affine::From({}, 0, Vec2{1, 1} * std::max(across, up));
  }
  const auto [across, up] = placed.rect.Empty() ? Vec2{1, 1} : ratio(placed.rect.Size());
  return placed.transform *
         Affine::From(placed.rect.Centre(), 0, Vec2{1, 1} * std::min(across, up));
}

void Rig::Draw(DrawList& list, const Placed& placed) {
  if (!definition_ || color.a <= 0) return;
  if (sprites_.empty()) sprites_ = SpritesOf(*definition_->skins.Find(skin_));

  std::vector<RigPartPose> pose = definition_->SetupPose();
  for (const auto& [index, track] : tracks_) {
    // Each entry has an animation here: those made without a definition went when `Load` cleared
    // the tracks. Values replace each other and are not blended, so of two tracks on one channel
    // the later in this loop wins.
    for (const RigCurve& curve : track.entries.front().animation->curves) {
      pose[curve.part].*curve.channel = curve.ValueAt(track.time);
    }
  }

  const Placed root{.transform = Fitted(list, placed), .opacity = placed.opacity};
  std::vector<Placed> placedParts;
  placedParts.reserve(pose.size());
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const RigPart& part = definition_->parts[i];
    // A parent must come before its children in `parts`, or its placement would not exist yet.
    const Placed& parent = part.parent == RigPart::kNoParent ? root : placedParts[part.parent];
    const Placed& own = placedParts.emplace_back(
        Placed{.transform = parent.transform * LocalTransform(part, pose[i], age_),
               .opacity = parent.opacity * std::clamp(pose[i].alpha, 0.0f, 1.0f)});
    // Skipped only after its placement is stored, so a part without a sprite still carries its
    // children.
    if (!sprites_[i] || own.opacity <= 0 || own.transform.Determinant() == 0) continue;

    const Vec2 size = part.size == Vec2{} ? sprites_[i]->size : part.size;
    // Puts the pivot at the part's origin, about which it turns and scales: a size of 40 by 20
    // with a pivot of (0.5, 0.5) starts at (-20, -10).
    const Vec2 corner = -size * part.pivot;
    list.AddSprite(sprites_[i], own.transform, {corner, corner + size},
                   own.Faded(part.color * color), part.additive ? Blend::Additive : Blend::Normal);
  }
}

}  // namespace engine
