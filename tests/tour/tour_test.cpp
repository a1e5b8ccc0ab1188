/*
 * Walks the tour's route visit by visit. Each one acts, stays 1.7 seconds, notes the names of the
 * objects shown, takes its shot and reports its frames if there is a meter. The names add up over
 * the legs, and a screen in the scene that is not among them fails the test.
 */
#include "tour/tour.h"

#include <cctype>
#include <cstdlib>

#include "engine/audio/sound_device.h"
#include "engine/core/context.h"
#include "engine/scene/stage.h"

namespace pellora {
namespace {

/// Long enough for a screen to come in, and with the way there, for a hundred frames.
constexpr double kStaySeconds = 1.7;

bool IsScreen(const Object& object) {
  const std::string& name = object.name;
  if (name.empty() || !std::isupper(name.front())) return false;
  return name.starts_with("Dialog") || name.ends_with("Page") || name.ends_with("Panel") ||
         name.ends_with("Gui");
}

}  // namespace

Tour::Tour() {
  // Any value turns drawing on, but only "timed" adds the bare loop.
  if (const char* draw = std::getenv("PELLORA_DRAW")) meter_.emplace(draw == std::string("timed"));
}

void Tour::Watch() {
  if (!meter_) return;
  Context::Current().Adopt<SoundDevice>(MakeSystemSoundDevice());
  meter_->Watch(driver());
}

void Tour::Walk(const std::vector<Visit>& visits) {
  for (const auto& [screen, go] : visits) {
    SCOPED_TRACE(screen);
    go();
    Wait(kStaySeconds);
    for (const Object* object : shown::All()) shown_.insert(object->name);
    Shot("tour_" + screen);
    if (meter_) meter_->Report(screen);
  }
}

std::vector<std::string> Tour::ScreensMissed() const {
  std::vector<std::string> missed;
  Stage::Current().Scene().Visit([&](const Object& object) {
    if (IsScreen(object) && !shown_.contains(object.name)) missed.push_back(object.name);
  });
  return missed;
}

TEST_F(Tour, ReachesEveryScreen) {
  // These legs are all listed before the first is walked, so listing them must not need a running
  // game.
  for (const auto& leg :
       {StartUp(), HomeDialogs(), Leaderboards(), Losing(), Winning(), Events(), Buildings()}) {
    Walk(leg);
  }
  EXPECT_THAT(ScreensMissed(), testing::IsEmpty()) << "add a visit to tour_route.cpp";
  // Left until after the check, which looks at the current stage, because recordings replace the
  // game.
  Walk(Recordings());
}

}  // namespace pellora
