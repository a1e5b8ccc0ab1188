#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "platform/engine_names.h"

/// What the monkey sees. It knows no screen by name, so a new one is played without a change here.
namespace pellora::monkey {

/// Something that answers to a press, and a window pixel at which a press reaches it.
struct Target {
  std::string name;  ///< After its screen: "DialogGiveUp/BtnQuit".
  Vec2 point;
};

/// One of the things that a press would reach now, tiles aside, as likely as `appeal` says of its
/// name; nothing when there is none.
std::optional<Target> PickTarget(Random& random,
                                 const std::function<double(const std::string&)>& appeal);

/// Any window pixel.
Vec2 Anywhere(Random& random);

/// How often each screen was seen. A screen is an object that is named like one: "DialogGiveUp",
/// "HomePage", "LoginSheet".
class ScreenTally {
 public:
  /// Enters the screens that exist, shown or not.
  void Survey();

  /// Counts those that are shown.
  void Look();

  const std::map<std::string, int>& Sightings() const { return sightings_; }

 private:
  std::map<std::string, int> sightings_;
};

}  // namespace pellora::monkey
