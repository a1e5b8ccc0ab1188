/*
 * Turns the JSON text of a rig into a `RigDefinition` and works out the values of its curves.
 * `LoadRig` asks a cache by path and, for a new path, calls `ReadRigFile`, which passes the text
 * to `Parse`; from there `ReadRig` fills one definition, section by section. Later sections refer
 * to earlier ones by name, so the order in which they are read matters. The readers report bad
 * input by throwing `JsonError`, which `ReadRigFile` turns into a log line and a null result.
 */
#include "engine/rig/rig_definition.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "engine/core/context.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr std::string_view kSkinPlaceholder = "{skin}";
constexpr std::string_view kStepEase = "Step";
constexpr std::string_view kOnlySkin = "default";

// Each name leads to a pointer to member, so a curve carries the pose field that it drives and
// needs no name at run time.
constexpr std::pair<std::string_view, float RigPartPose::*> kChannels[] = {
    {"x", &RigPartPose::x},           {"y", &RigPartPose::y},
    {"angle", &RigPartPose::angle},   {"scale", &RigPartPose::scale},
    {"scaleX", &RigPartPose::scaleX}, {"scaleY", &RigPartPose::scaleY},
    {"squash", &RigPartPose::squash}, {"alpha", &RigPartPose::alpha},
};

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
  throw JsonError(fmt::format("unknown {} \"{}\"", kind, name));
}

// Returns a copy, since plain `auto` drops the reference. `ReadAnimation` relies on that when it
// alters what it gets from a base animation.
template <class Table>
auto LookUp(const Table& table, std::string_view kind, std::string_view name) {
  for (const auto& [candidate, value] : table) {
    if (candidate == name) return value;
  }
  ThrowUnknown(kind, name);
}

int IndexOfPart(const RigDefinition& rig, std::string_view name) {
  const auto found = std::ranges::find(rig.parts, name, &RigPart::name);
  if (found == rig.parts.end()) ThrowUnknown("bone or slot", name);
  return static_cast<int>(found - rig.parts.begin());
}

void ReadPair(const Json& object, std::string_view name, Vec2& pair) {
  json::WithMember(object, name, [&](const Json& member) {
    std::vector<float> numbers;
    json::Read(member, numbers);
    if (numbers.size() != 2) throw JsonError("expected two numbers");
    pair = {numbers[0], numbers[1]};
  });
}

Color ParseColor(const std::string& text) {
  std::uint32_t rgb = 0;
  const char* const end = text.data() + text.size();
  // Takes exactly '#' and six hex digits. `from_chars` stops at the first character it cannot use,
  // so "#12G456" stops at the G, short of `end`, and throws.
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    ThrowUnknown("colour", text);
  }
  return Color::Hex(rgb);
}

void ReadPart(RigDefinition& rig, const std::string& name, const Json& from) {
  json::ExpectObject(from);
  // Bones and slots share one list and so one set of names. `IndexOfPart` returns the first match,
  // so a second part of the same name could never be referred to.
  if (std::ranges::count(rig.parts, name, &RigPart::name) > 0) throw JsonError("name is taken");
  RigPart part;
  part.name = name;
  std::string parent;
  std::string color;
  auto members = JsonMembers::Reading(from);
  members("parent", parent)("angle", part.angle)("alpha", part.alpha)("spin", part.spin);
  members("sprite", part.sprite)("color", color)("additive", part.additive);
  ReadPair(from, "at", part.at);
  ReadPair(from, "scale", part.scale);
  ReadPair(from, "size", part.size);
  ReadPair(from, "pivot", part.pivot);
  // Looked up before this part joins the list, so a parent has a lower index than its child, and a
  // part that names itself fails as unknown.
  if (!parent.empty()) part.parent = IndexOfPart(rig, parent);
  if (!color.empty()) part.color = ParseColor(color);
  rig.parts.push_back(std::move(part));
}

// Makes one entry for each part, in the same order, so that an index into the parts also serves
// for the skin. With the name "gold", "lid_{skin}" becomes "lid_gold"; only the first placeholder
// is replaced.
RigDefinition::Skin PlainSkin(const RigDefinition& rig, std::string_view name) {
  RigDefinition::Skin skin;
  for (const RigPart& part : rig.parts) {
    std::string& sprite = skin.emplace_back(part.sprite);
    if (const auto at = sprite.find(kSkinPlaceholder); at != std::string::npos) {
      sprite.replace(at, kSkinPlaceholder.size(), name);
    }
  }
  return skin;
}

void ReadSkin(RigDefinition& rig, const std::string& name, const Json& from) {
  // Starts from the sprites of the parts, so the file need list only the slots that differ in this
  // skin.
  auto& skin = rig.skins[name] = PlainSkin(rig, name);
  json::ForEachMember(from, [&](const std::string& slot, const Json& sprite) {
    json::Read(sprite, skin[IndexOfPart(rig, slot)]);
  });
}

RigKey ReadKey(const Json& from) {
  std::vector<const Json*> items;
  json::ForEachItem(from, [&](const Json& item) { items.push_back(&item); });
  if (items.size() < 2 || items.size() > 3) throw JsonError("a key is [time, value, ease?]");
  RigKey key;
  json::Read(*items[0], key.time);
  json::Read(*items[1], key.value);
  if (items.size() == 3) {
    std::string name;
    json::Read(*items[2], name);
    // "Step" is accepted even where `EaseNamed` does not know it; the key then keeps its default
    // ease, which `ValueAt` does not consult for a step.
    key.step = name == kStepEase;
    const auto ease = EaseNamed(name);
    if (!ease && !key.step) ThrowUnknown("ease", name);
    if (ease) key.ease = *ease;
  }
  return key;
}

std::vector<RigKey> ReadKeys(const Json& from, float duration) {
  std::vector<RigKey> keys;
  // A bare number becomes a single key at time 0, which `ValueAt` then returns for every time.
  if (json::IsNumber(from)) {
    json::Read(from, keys.emplace_back().value);
    return keys;
  }
  json::ForEachItem(from, [&](const Json& item) { keys.push_back(ReadKey(item)); });
  if (keys.empty()) throw JsonError("no keys");
  // Equal times pass. With values 5 and 9 both at time 1, the curve heads for 5 and is at 9 from
  // time 1 on.
  if (!std::ranges::is_sorted(keys, {}, &RigKey::time)) throw JsonError("keys are out of order");
  if (keys.back().time > duration) throw JsonError("a key lies beyond the end");
  return keys;
}

/// `target` is one or more part names and a channel: "leftEye rightEye.scaleY".
void ReadCurves(const RigDefinition& rig, const std::string& target, const Json& from,
                RigAnimation& animation) {
  // The last dot counts, so a part's name may itself contain dots.
  const auto dot = target.rfind('.');
  if (dot == std::string::npos) throw JsonError("expected a name of the form part.channel");
  const auto channel = LookUp(kChannels, "channel", target.substr(dot + 1));
  const auto keys = ReadKeys(from, animation.duration);
  std::istringstream names(target.substr(0, dot));
  for (std::string name; names >> name;) {
    animation.curves.push_back({IndexOfPart(rig, name), channel, keys});
  }
}

void ReadAnimation(RigDefinition& rig, const std::string& name, const Json& from) {
  json::ExpectObject(from);
  RigAnimation animation;
  std::string base;
  auto members = JsonMembers::Reading(from);
  members("extends", base);
  // The base must come earlier in the file. Its curves are copied in front, and this animation's
  // own are appended behind them, where they win for the same part and channel.
  if (!base.empty()) animation = LookUp(rig.animations, "animation", base);
  members("duration", animation.duration);
  // Written as a negation so that NaN is refused as well.
  if (!(animation.duration > 0)) throw JsonError("the duration must be positive");
  json::WithMember(from, "keys", [&](const Json& keys) {
    json::ForEachMember(keys, [&](const std::string& target, const Json& curve) {
      ReadCurves(rig, target, curve, animation);
    });
  });
  rig.animations[name] = std::move(animation);
}

void ReadRig(RigDefinition& rig, const Json& from) {
  json::ExpectObject(from);
  const auto readSection = [&](std::string_view section, auto read) {
    json::WithMember(from, section, [&](const Json& entries) {
      json::ForEachMember(
          entries, [&](const std::string& name, const Json& entry) { read(rig, name, entry); });
    });
  };
  ReadPair(from, "size", rig.size);
  if (!(rig.size.x > 0 && rig.size.y > 0)) throw JsonError("the size must be positive");
  JsonMembers::Reading(from)("coversScreen", rig.coversScreen)("autoplay", rig.autoplay);
  // Both sections append to the same list, bones first. A slot can therefore hang on a bone, but a
  // bone cannot hang on a slot.
  readSection("bones", ReadPart);
  readSection("slots", ReadPart);
  readSection("skins", ReadSkin);
  readSection("animations", ReadAnimation);
  // Keeps the promise that there is always a skin. Here the placeholder becomes "default".
  if (rig.skins.empty()) rig.skins[std::string(kOnlySkin)] = PlainSkin(rig, kOnlySkin);
  if (!rig.autoplay.empty() && !rig.animations.contains(rig.autoplay)) {
    ThrowUnknown("animation", rig.autoplay);
  }
}

std::shared_ptr<const RigDefinition> ReadRigFile(std::string_view path) {
  const auto text = Resources().ReadText(fmt::format("{}.json", path));
  if (!text) {
    log::Error("Rig \"{}\" is missing", path);
    return nullptr;
  }
  try {
    return std::make_shared<const RigDefinition>(RigDefinition::Parse(*text));
  } catch (const JsonError& error) {
    log::Error("Rig \"{}\" is broken: {}", path, error.what());
    return nullptr;
  }
}

struct RigCache {
  std::map<std::string, std::shared_ptr<const RigDefinition>> byPath;
};

}  // namespace

// `next` is the first key later than `time`, so times before the first key or after the last give
// that key's value. Between keys at 0 and 2, a time of 0.5 gives a progress of 0.25 before easing.
// The divisor cannot be zero, because `next` is later than `time` and `last` is not.
float RigCurve::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
  // With no keys this would read past the end; `ReadKeys` refuses an empty list.
  if (next == keys.begin()) return next->value;
  const RigKey& last = *std::prev(next);
  if (next == keys.end() || next->step) return last.value;
  const float progress = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, Evaluate(next->ease, progress));
}

RigDefinition RigDefinition::Parse(std::string_view text) {
  RigDefinition rig;
  json::Parse(text, [&](const Json& document) { ReadRig(rig, document); });
  return rig;
}

std::vector<RigPartPose> RigDefinition::SetupPose() const {
  std::vector<RigPartPose> pose;
  pose.reserve(parts.size());
  // Only alpha is taken from the part, because animations replace it. The other fields start at a
  // neutral 0 or 1, to be added to or multiplied with the setup pose.
  for (const RigPart& part : parts) pose.push_back({.alpha = part.alpha});
  return pose;
}

std::shared_ptr<const RigDefinition> LoadRig(std::string_view path) {
  // The entry is created as null and stays so when reading fails, so a broken rig is neither read
  // nor logged again.
  const auto [entry, isNew] = AppLocal<RigCache>().byPath.try_emplace(std::string(path));
  if (isNew) entry->second = ReadRigFile(path);
  return entry->second;
}

}  // namespace engine
