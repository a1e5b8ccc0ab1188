// What the monkey does.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/driver/playing.h"
#include "engine/core/clock.h"
#include "engine/core/context.h"
#include "engine/scene/stage.h"
#include "engine/ui/input_field.h"
#include "local_server/local_link.h"
#include "monkey/chance.h"
#include "monkey/monkey.h"
#include "platform/socket/desktop_reachability.h"
#include "state/config/firebase_manager.h"

namespace pellora::monkey {
namespace {

using Kind = InputEvent::Kind;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

/// In sixtieths of a second: the longest frame that the game's own loop hands on.
constexpr int kLongestFrame = 20;

// Only delivers the event; the caller steps the driver to let time pass. Pointer numbers keep
// fingers apart: Touch and TapTiles use 0, UseTwoFingers 1 and 2, and HoldSomething 3 to 1002.
void Finger(Kind kind, int pointer, Vec2 point) {
  Stage::Current().Send({.kind = kind, .point = point, .pointer = pointer});
}

// Being in play is not enough: tiles must be left, and the last of them must offer a point to tap.
bool IsPlaying() {
  const LevelController* const puzzle = shown::Puzzle();
  if (!puzzle || !puzzle->IsInPlay()) return false;
  const std::vector<TileData*> tiles = puzzle->TilesOnBoard();
  return !tiles.empty() && shown::PointOn(puzzle->ViewOf(*tiles.back()));
}

bool IsTyping() {
  const Object* const selected = Input::Current().Selected();
  return selected && selected->ActiveInTree() && selected->Get<InputField>();
}

// The spans run from seconds to weeks. 31 minutes is 1860 seconds, just more than the 1800 that
// remote_values.cpp lists for one life.
double SomeTimeAway(Random& random) {
  return OneOf(random, {5.0, 31 * kMinute, 3 * kHour, kDay, 3 * kDay, 8 * kDay, 40 * kDay});
}

}  // namespace

// Weights are relative and are worked out anew for each action. In a match, online and with no
// text field selected, they add up to 154.6, so tapping tiles comes up about 65 times in 100.
// Outside a match its weight is 0, and Weighted passes over it. While offline, reconnecting rises
// from 0.8 to 6, so that outages stay short.
void Monkey::Act() {
  const bool playing = IsPlaying();
  const std::pair<double, void (Monkey::*)()> habits[] = {
      {playing ? 100 : 0, &Monkey::TapTiles},
      {playing ? 12 : 100, &Monkey::TapSomething},
      {playing ? 2 : 10, &Monkey::TapTwice},
      {playing ? 4 : 10, &Monkey::UseTwoFingers},
      {5, &Monkey::TapAnywhere},
      {2, &Monkey::HoldSomething},
      {5, &Monkey::DragSomething},
      {3, &Monkey::TurnWheel},
      {IsTyping() ? 200 : 1, &Monkey::TypeSomething},
      {5, &Monkey::Idle},
      {10, &Monkey::DrawFrame},
      {1, &Monkey::ResizeWindow},
      {1, &Monkey::HideWindow},
      {1, &Monkey::JumpClock},
      {run_->offline ? 6 : 0.8, &Monkey::ToggleConnection},
      {1.5, &Monkey::ReloadRemote},
      {0.3, &Monkey::Restart},
  };
  std::vector<double> weights;
  for (const auto& habit : habits) weights.push_back(habit.first);
  (this->*habits[Weighted(random(), weights)].second)();
}

// The text goes into the digest as well as the output, so changing the wording changes a seed's
// digest.
void Monkey::Say(const std::string& action) {
  fmt::print(stderr, "[monkey {} #{}] {}\n", run_->seed, run_->action, action);
  Digest(action);
}

// What has seldom been tapped appeals most, so that a run spreads over the whole game; and playing
// appeals always, since most of the game lies behind it.
std::optional<Target> Monkey::Pick() {
  std::optional<Target> target = PickTarget(random(), [this](const std::string& name) {
    // Comes before the other rules, so that wiping the save stays rare however seldom it has been
    // tapped.
    if (name.starts_with("DialogConfirmClearData/") || name.ends_with("ClearData")) return 0.03;
    const bool plays = name.find("Play") != std::string::npos || name.ends_with("Next");
    // After four taps an ordinary target weighs 1/5, while one that leads to play stays at 1.
    return plays ? 1 : 1.0 / (1 + run_->taps[name]);
  });
  // Only the chosen target is counted, not those merely weighed.
  if (target) ++run_->taps[target->name];
  return target;
}

// Falls back to a random point one time in four, and also when there is nothing to pick.
Target Monkey::PickOrAnywhere() {
  const std::optional<Target> target = Percent(random(), 75) ? Pick() : std::nullopt;
  return target ? *target : Target{"anywhere", Anywhere(random())};
}

void Monkey::Touch(Vec2 point) {
  Finger(Kind::PointerDown, 0, point);
  // In about three of ten taps a frame passes between press and release; otherwise both arrive
  // within the same frame.
  if (Percent(random(), 30)) driver().Step();
  Finger(Kind::PointerUp, 0, point);
  driver().Step();
}

// Mostly in the long frames of a slow machine, which also cost the least.
void Monkey::Pass(double seconds) {
  // The pace is in frames per step. Single frames are kept for short waits, where they cost
  // little.
  const int pace = seconds < 1 && Percent(random(), 10) ? 1 : random().Range(10, kLongestFrame + 1);
  // The last step is cut short, so the total does not depend on the pace. At 60 frames a second,
  // half a second at a pace of 12 goes as 12, 12 and 6. Zero seconds makes no step.
  for (auto left = static_cast<int>(seconds * Driver::kFramesPerSecond); left > 0; left -= pace) {
    driver().Step(std::min(left, pace));
  }
}

void Monkey::TapSomething() {
  const std::optional<Target> target = Pick();
  if (!target) return Idle();
  Say("tap " + target->name);
  Touch(target->point);
  Pass(OneOf(random(), {0.0, 0.1, 0.35, 0.35, 0.6, 1.2}));
}

// The target is picked once, so the second tap lands on the same point even if the first has
// opened another screen there.
void Monkey::TapTwice() {
  const Target target = PickOrAnywhere();
  const double gap = OneOf(random(), {0.0, 0.1, 0.32, 0.5});
  Say(fmt::format("tap {} twice, {} s apart", target.name, gap));
  Touch(target.point);
  Pass(gap);
  Touch(target.point);
}

void Monkey::TapAnywhere() {
  const Vec2 point = Anywhere(random());
  Say(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  Touch(point);
}

void Monkey::TapTiles() {
  // The mood lasts over several calls. It turns from winning with a chance of 6 in 100 and from
  // losing with 35, so winning spells last about 17 calls and losing ones about 3.
  if (Percent(random(), run_->wantsToWin ? 6 : 35)) run_->wantsToWin = !run_->wantsToWin;
  const int count = random().Range(1, 9);
  Say(fmt::format("tap {} {} tiles", count, run_->wantsToWin ? "winning" : "losing"));
  for (int tapped = 0; tapped < count; ++tapped) {
    // Asks RigTile for a tile that suits the mood, then settles for the best tile shown, and stops
    // early when there is neither.
    std::optional<Vec2> point = RigTile(run_->wantsToWin);
    if (!point) point = shown::BestTile();
    if (!point) break;
    Finger(Kind::PointerDown, 0, *point);
    Finger(Kind::PointerUp, 0, *point);
    // A single frame between taps lets the next one come while the last is still being played out.
    driver().Step(OneOf(random(), {1, 6, kLongestFrame}));
  }
  driver().Step(random().Range(1, kLongestFrame));
}

void Monkey::UseTwoFingers() {
  const Target first = PickOrAnywhere();
  Target second = PickOrAnywhere();
  // A tile takes the place of the second target when there is one, so that a button and a tile are
  // held together.
  if (const auto tile = RigTile(run_->wantsToWin)) second = {"a tile", *tile};
  const double lag = OneOf(random(), {0.0, 0.0, 0.05, 0.4});
  Say(fmt::format("press {} and {}, and lift them {} s apart", first.name, second.name, lag));
  Finger(Kind::PointerDown, 1, first.point);
  Finger(Kind::PointerDown, 2, second.point);
  driver().Step();
  Finger(Kind::PointerUp, 1, first.point);
  Pass(lag);
  Finger(Kind::PointerUp, 2, second.point);
  driver().Step();
}

// The finger stays down through whatever comes next.
void Monkey::HoldSomething() {
  const Target target = PickOrAnywhere();
  // The action done meanwhile may itself be a hold, so a random number makes it unlikely that two
  // held fingers share one.
  const int finger = 3 + random().Next(1000);
  Say("hold " + target.name);
  Finger(Kind::PointerDown, finger, target.point);
  driver().Step();
  // This may be any action, even a restart. The release then goes to the stage that is current by
  // that time.
  Act();
  Say("let go");
  Finger(Kind::PointerUp, finger, target.point);
  driver().Step();
}

void Monkey::DragSomething() {
  const Target from = PickOrAnywhere();
  const Vec2 to = Anywhere(random());
  Say(fmt::format("drag from {} to {:.0f} {:.0f}", from.name, to.x, to.y));
  driver().Drag(from.point, to, OneOf(random(), {0.02, 0.06}));
}

void Monkey::TurnWheel() {
  const Vec2 point = Anywhere(random());
  const float notches = OneOf(random(), {-40.0f, -3.0f, -0.2f, 1.0f, 40.0f});
  Say(fmt::format("wheel {} at {:.0f} {:.0f}", notches, point.x, point.y));
  driver().Wheel(point, notches);
}

void Monkey::TypeSomething() {
  if (Percent(random(), 40)) {
    const char* const key = OneOf(random(), {"Return", "Return", "Backspace", "Escape", "R"});
    Say(fmt::format("key {}", key));
    return driver().Key(key);
  }
  const auto text =
      OneOf<std::string>(random(), {"WELCOME", "triple", "Ann", " ", "Zoë 世界 🙂",
                                    "\"\\{0}{}%s<b>", "\xff\xc3", std::string(200, 'W')});
  // The debug format escapes quotes and bytes that are not valid UTF-8, which keeps the line
  // readable for every choice.
  Say(fmt::format("type {:?}", text));
  driver().Type(text);
}

void Monkey::Idle() {
  const double seconds = Percent(random(), 3) ? 20 : OneOf(random(), {0.3, 0.7, 1.0, 2.0});
  Say(fmt::format("wait {} s", seconds));
  Pass(seconds);
}

void Monkey::DrawFrame() {
  Say("draw");
  DrawList frame;
  Stage::Current().Draw(frame);
  for (const DrawList::Batch& batch : frame.Batches()) {
    const Vec2 size = batch.bounds.Size();
    // One sum tests both sides: if either is infinite or not a number, so is the sum.
    if (!std::isfinite(size.x + size.y)) Fail("something is drawn at no finite place");
    // Puts the shape of each batch into the digest, so that a replay that draws differently is
    // noticed.
    Digest(fmt::format("{} {} {}", batch.vertices.size(), size.x, size.y));
  }
}

void Monkey::ResizeWindow() {
  const Vec2 size = OneOf<Vec2>(
      random(),
      {{720, 1280}, {720, 1600}, {960, 1280}, {405, 720}, {1920, 1080}, {64, 64}, {64, 2000}});
  Say(fmt::format("resize to {}x{}", size.x, size.y));
  driver().Resize(size);
}

// The clock moves and a step runs while the window is hidden, so the time away has already passed
// when it shows again.
void Monkey::HideWindow() {
  const double seconds = SomeTimeAway(random());
  Say(fmt::format("hide for {} s", seconds));
  driver().Hide();
  driver().ShiftClock(seconds);
  driver().Step();
  driver().Show();
}

void Monkey::JumpClock() {
  const double length = Percent(random(), 5) ? 4000 * kDay : SomeTimeAway(random());
  // Goes back only by less than the clock's present reading, which keeps the time above zero.
  const bool back = Percent(random(), 45) && WallClock().Now() > length * kMsPerSecond;
  Say(fmt::format("clock {} {} s", back ? "back" : "on", length));
  driver().ShiftClock(back ? -length : length);
  driver().Step();
}

// The casts are to references, so they throw if the services are not of these kinds.
void Monkey::ToggleConnection() {
  auto& link = dynamic_cast<local_server::LocalLink&>(Service<SocketLink>());
  auto& network = dynamic_cast<FixedReachability&>(Service<Reachability>());
  run_->offline = !run_->offline;
  // Half of the outages leave the network reported as reachable while the server link is cut, a
  // case the game cannot tell from the network's state alone.
  const bool noNetwork = run_->offline && Percent(random(), 50);
  Say(noNetwork ? "lose the network" : run_->offline ? "lose the server" : "reconnect");
  run_->offline ? link.Cut() : link.Restore();
  network.state =
      noNetwork ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalNetwork;
  driver().Step();
}

void Monkey::ReloadRemote() {
  RemoteValues& remote = run_->remote;
  if (Percent(random(), 30)) {
    Say("remote values as at the start");
    remote.Reset();
  }
  // Makes none to three changes on top of those still in force. MakeOdd is listed twice and so
  // comes up twice as often as each of the others.
  for (int changes = random().Next(4); changes > 0; --changes) {
    const auto change = OneOf(random(), {&RemoteValues::Tune, &RemoteValues::MakeOdd,
                                         &RemoteValues::MakeOdd, &RemoteValues::Break});
    Say("remote " + (remote.*change)(random()));
  }
  SetRemote(remote.Text());
  // One time in twenty the file is left as JSON that breaks off in the middle, and it must be
  // there before InitFirebase runs.
  if (Percent(random(), 5)) dataFolder.Write("remote_config.json", "{\"start_live\": ");
  Say("reload");
  FirebaseManager::InitFirebase();
  driver().Step();
}

void Monkey::Restart() {
  const double seconds = Percent(random(), 50) ? 0 : SomeTimeAway(random());
  Say(fmt::format("restart after {} s", seconds));
  // The order matters: Check notes the progress, Quit ends the game, and only then is the save
  // compared with it. The clock moves while no game is running.
  Check();
  Quit();
  CheckSaved();
  *options.now += std::llround(seconds * kMsPerSecond);
  Launch();
  // Cleared before the toggle, which flips the flag and can therefore only cut the connection
  // here.
  run_->offline = false;
  if (Percent(random(), 20)) ToggleConnection();
}

}  // namespace pellora::monkey
