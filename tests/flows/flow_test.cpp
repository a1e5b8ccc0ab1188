/*
 * Drives the real game for the flow tests: launches it on a private data folder, finds objects by
 * name, taps and scrolls, and waits for what should appear. Launch creates the driver and Quit
 * destroys it, while the options and the folder live on, so a relaunch continues with the saved
 * state. Taps pass through Aim, which runs the game until the target is at rest and uncovered. A
 * step that cannot be done goes to Stop, which reports the caller's line and ends the test.
 */
#include "flows/flow_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "foundation/widgets/cloud.h"
#include "platform/preferences/file_preference_store.h"
#include "platform/remote_config/file_remote_config.h"
#include "platform/settings.h"
#include "state/prefs/encrypt_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr std::uint64_t kSeed = 1;
constexpr std::string_view kConsentButton = "ConsentSheet/btnConfirm";

/// Longer than the time within which a second tap makes a double tap.
constexpr double kTapGap = 0.35;

/// What moves or grows by no more than this many pixels a frame, as in an idle bob, is at rest.
constexpr float kRestingSpeed = 3;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// The log is cleared so that errors from an earlier test are not charged to this one. Seed and
// start time are fixed, which keeps runs repeatable.
FlowTest::FlowTest()
    : options{.dataDir = dataFolder.Path(), .seed = kSeed, .now = ParseUtcTime(kStart)} {
  log::Reset();
  if (const char* size = std::getenv("PELLORA_SIZE")) {
    options.size = ParseWindowSize(size);
    if (!options.size) Stop("PELLORA_SIZE must be WxH");
  }
}

FlowTest::~FlowTest() {
  // The game goes first, so that errors logged while it shuts down are still counted.
  driver_.reset();
  ReportLoggedErrors();
}

// Writes the values to the file the game reads its remote configuration from. With no game running
// they are also fetched and activated here, so that the next launch starts with them; a running
// game is left to fetch them itself.
void FlowTest::SetRemote(std::string_view values) {
  json::Parse(values, json::ExpectObject);  // The game would only warn of a slip in the test.
  dataFolder.Write("remote_config.json", values);
  if (driver_) return;

  const Context context;
  const DataFolder folder(dataFolder.Path());
  FileRemoteConfig remote(folder);
  const Tracked owner;
  bool activated = false;
  remote.FetchAndActivate(owner, [&activated] { activated = true; });
  // The fetch finishes partly in the background and partly on the main thread, so both are served
  // until the callback has run.
  while (!activated) {
    MainThread().WaitForBackground();
    MainThread().Drain();
  }
}

// The preparation runs while the driver is being built and is saved at once, so the file on disk
// agrees with the state in memory from the start.
void FlowTest::Launch(const Preparation& prepare) {
  if (driver_) Stop("the game is running already");
  driver_.emplace(options, [&prepare] {
    if (!prepare) return;
    prepare(PlayerPref::Instance());
    PlayerPref::Save();
  });
}

void FlowTest::LaunchToHome(const Preparation& prepare, Caller caller) {
  Launch(prepare);
  UntilHome(caller);
}

void FlowTest::UntilHome(Caller caller) {
  const auto arrived = [] {
    return Stage::Current().Scene().name == "Home" && !Cloud::Instance->IsShowing();
  };
  // Either the home scene or the consent sheet may come first. Waiting for home alone would run
  // out of patience whenever the sheet is up.
  Until([&] { return arrived() || Shown(kConsentButton); }, Driver::kPatience, caller);
  if (Shown(kConsentButton)) {
    Tap(kConsentButton, caller);
    UntilGone(kConsentButton, Driver::kPatience, caller);
  }
  Until(arrived, Driver::kPatience, caller);
}

void FlowTest::LaunchScene(const std::string& name, const Preparation& prepare) {
  options.scene = name;
  Launch(prepare);
  // The scene applies to this launch only; a later one must start the game in the usual way.
  options.scene.clear();
}

void FlowTest::Quit() {
  if (!driver_) return;
  // The clock is read while the game still exists, so that the next launch goes on from the same
  // moment. The seed goes up by one, giving each launch its own random course that is still
  // repeatable.
  options.now = WallClock().Now();
  options.seed = options.seed.value_or(kSeed) + 1;
  // Game time belongs to the run that ends here, so the time of its last tap would mean nothing in
  // the next.
  lastTap_.reset();
  driver_.reset();
}

void FlowTest::Relaunch(double secondsAway, Caller caller) {
  Quit();
  *options.now += static_cast<std::int64_t>(secondsAway * kMsPerSecond);
  LaunchToHome({}, caller);
}

void FlowTest::Tap(std::string_view name, Caller caller) { TapAt(Aim(name, caller)); }

void FlowTest::Tap(ObjectRef object, Caller caller) {
  const Handle<Object> target = *object;
  // The object may be destroyed or switched off during the wait. The handle notices this, and the
  // tap then fails as not shown.
  const auto find = [target] { return target && target->ActiveInTree() ? target.Get() : nullptr; };
  TapAt(Aim(find, object->Path(), caller));
}

void FlowTest::DoubleTap(std::string_view name, Caller caller) {
  const Vec2 point = Aim(name, caller);
  // Both taps go straight to the driver, without the pause that TapAt would put between them.
  driver().Tap(point);
  driver().Tap(point);
  lastTap_ = GameTime();
}

void FlowTest::TapAt(Vec2 point) {
  LetLastTapFade();
  driver().Tap(point);
  lastTap_ = GameTime();
}

void FlowTest::TapOutside() { TapAt({2, Stage::Current().canvas.screenSize.y / 2}); }

void FlowTest::Swipe(std::string_view name, Vec2 pixels, Caller caller) {
  const Vec2 from = shown::CentreOf(Until(name, Driver::kPatience, caller));
  driver().Drag(from, from + pixels);
}

// Turns the wheel over the middle of the list, notch by notch, until nothing covers the object. It
// is looked up anew each time, and the search gives up after 300 notches, or about 30 seconds of
// game time.
void FlowTest::ScrollTo(std::string_view name, Caller caller) {
  constexpr int kMostNotches = 300;
  constexpr double kSecondsPerNotch = 0.1;
  for (int notch = 0; notch < kMostNotches; ++notch) {
    const Object& object = Until(name, Driver::kPatience, caller);
    if (!shown::ObstacleTo(object)) return;
    const ScrollView* list = object.GetInParent<ScrollView>();
    if (!list) Stop(fmt::format("{} is in no list", name), caller);
    const Vec2 middle = shown::CentreOf(list->object());
    const Vec2 way = shown::CentreOf(object) - middle;
    // The sign follows the side on which the object lies: one 1800 below the middle gives a
    // negative sum and the wheel turns by 1, one above or to the right gives -1.
    driver().Wheel(middle, way.x + way.y > 0 ? -1 : 1);
    Wait(kSecondsPerNotch);
  }
  Stop(fmt::format("scrolling does not bring {} within reach", name), caller);
}

Driver& FlowTest::driver() {
  if (!driver_) Stop("the game has not been launched");
  return *driver_;
}

Object& FlowTest::Until(std::string_view name, double seconds, Caller caller) {
  if (!driver().RunUntil([&] { return Shown(name); }, seconds)) {
    Stop(fmt::format("{} was not shown within {} s{}", name, seconds, Whereabouts()), caller);
  }
  // Looked up again after the wait, as the condition only told that the name is shown.
  return *shown::Named(name);
}

void FlowTest::Until(const std::function<bool()>& condition, double seconds, Caller caller) {
  if (driver().RunUntil(condition, seconds)) return;
  Stop(fmt::format("the condition did not hold within {} s{}", seconds, Whereabouts()), caller);
}

void FlowTest::UntilGone(std::string_view name, double seconds, Caller caller) {
  if (driver().RunUntil([&] { return !Shown(name); }, seconds)) return;
  Stop(fmt::format("{} is still shown after {} s", Find(name).Path(), seconds), caller);
}

void FlowTest::UntilText(std::string_view text, double seconds, Caller caller) {
  if (driver().RunUntil([&] { return ShowsText(text); }, seconds)) return;
  Stop(fmt::format("no text said \"{}\" within {} s{}", text, seconds, Whereabouts()), caller);
}

bool FlowTest::Reachable(std::string_view name) const {
  const Object* object = shown::Named(name);
  return object && !shown::ObstacleTo(*object);
}

bool FlowTest::IsAtHome() const {
  return !Cloud::Instance->IsShowing() && Reachable("HomePage/BtnPlay") &&
         Reachable("UserInfoUI/btnSetting") && Reachable("NavigationBar/TabDecor");
}

bool FlowTest::ShowsText(std::string_view text) const {
  return std::ranges::any_of(shown::All(), [text](const Object* object) {
    return Contains(shown::TextOn(*object).value_or(""), text);
  });
}

// Looks once and does not wait; use Until for what is still to appear.
Object& FlowTest::Find(std::string_view name, Caller caller) {
  Object* const object = shown::Named(name);
  if (!object) Stop(fmt::format("{} is not shown{}", name, Whereabouts()), caller);
  return *object;
}

std::string FlowTest::TextOf(std::string_view name, Caller caller) {
  return ReadUnder(name, shown::TextOn, caller);
}

std::string FlowTest::SpriteOf(std::string_view name, Caller caller) {
  return ReadUnder(name, shown::SpriteOn, caller);
}

PlayerPref& FlowTest::Player() { return PlayerPref::Instance(); }

// Reads the file instead of the running game's memory, so it shows what a restart would find.
PlayerPref FlowTest::SavedPlayer() {
  std::optional<Context> context;
  // The settings normally come from the running game. With none, a context of its own provides
  // them for the length of this call.
  if (!driver_) context.emplace().Provide<Settings>(Settings::Load(dataFolder.Path()));
  const std::string entry = FilePreferenceStore::Peek(dataFolder.PathOf("prefs.json"))
                                .GetString(PlayerPref::kPref.prefName());
  if (entry.empty()) Stop("the player state has never been saved");
  return FromJsonText<PlayerPref>(EncryptUtils::Decrypt(entry));
}

void FlowTest::Shot(const std::string& name) {
  const char* const folder = std::getenv("PELLORA_SHOTS");
  // Without the folder in the environment no pictures are taken and the call costs nothing.
  if (!folder || !*folder) return;
  MakePrivateFolder(folder);
  driver().Shot(fmt::format("{}/{}.png", folder, name));
}

// Lists the active objects in the top two levels of the scene, enough to tell from a failure
// message which page or dialog was open.
std::string FlowTest::Whereabouts() {
  const Object& scene = Stage::Current().Scene();
  std::string text = "\nShown in the scene " + scene.name + ":";
  for (const auto& child : scene.Children()) {
    if (!child->ActiveInTree()) continue;
    text += "\n  " + child->name + ":";
    for (const auto& part : child->Children()) {
      if (part->ActiveInTree()) text += " " + part->name;
    }
  }
  return text;
}

// Throws as well as reports, so that helpers which return a reference or a value need no result
// for the failed case.
void FlowTest::Stop(const std::string& reason, Caller caller) {
  const auto line = static_cast<int>(caller.line());
  ADD_FAILURE_AT(caller.file_name(), line) << reason;
  // The test runner takes this exception for a failure that has been reported.
  throw testing::AssertionException(testing::TestPartResult(
      testing::TestPartResult::kFatalFailure, caller.file_name(), line, reason.c_str()));
}

Vec2 FlowTest::Aim(std::string_view name, Caller caller) {
  return Aim([name] { return shown::Named(name); }, name, caller);
}

// Runs the game until the target holds still and nothing covers it, and returns its centre. Rest
// means that two looks in a row find both corners within 3 pixels, so the first look never passes
// and a button sliding by 10 a frame has to stop first.
Vec2 FlowTest::Aim(const Finder& find, std::string_view name, Caller caller) {
  LetLastTapFade();
  std::optional<Rect> before;
  std::optional<std::string> obstacle;
  const auto ready = [&] {
    const Object* object = find();
    if (!object) {
      // An object that vanishes and returns has to prove its rest afresh.
      before.reset();
      obstacle = "it is not shown";
      return false;
    }
    const Rect now = Rect::Around(shown::CentreOf(*object), shown::SizeOf(*object));
    const bool resting = before && Distance(before->min, now.min) <= kRestingSpeed &&
                         Distance(before->max, now.max) <= kRestingSpeed;
    before = now;
    obstacle = resting ? shown::ObstacleTo(*object) : "it does not come to rest";
    return !obstacle;
  };
  if (!driver().RunUntil(ready)) {
    Stop(fmt::format("{} cannot be tapped: {}{}", name, *obstacle, Whereabouts()), caller);
  }
  return before->Centre();
}

void FlowTest::LetLastTapFade() {
  // Waits out what is left of the gap: after a tap at 2.0 s, with the time now 2.1 s, that is 0.25
  // s. Otherwise two separate taps could pass for a double tap.
  if (lastTap_) Wait(*lastTap_ + kTapGap - GameTime());
}

// Takes the first active object at or below the name that the reader gets something from, so a
// button can be asked for the text of its label.
std::string FlowTest::ReadUnder(std::string_view name, Reader read, Caller caller) {
  std::optional<std::string> found;
  Find(name, caller).Visit([&](const Object& object) {
    if (!found && object.ActiveInTree()) found = read(object);
  });
  if (!found) Stop(fmt::format("{} shows nothing of that kind", name), caller);
  return *found;
}

void FlowTest::ReportLoggedErrors() const {
  // Starts from the number of all errors logged and takes off each one found in the history. If 5
  // were counted and the history still holds 3, the remaining 2 fail the test, since nobody can
  // tell whether they were allowed.
  std::int64_t unseen = log::Count(log::Level::Error);
  for (const log::Entry& entry : log::History()) {
    if (entry.level != log::Level::Error) continue;
    --unseen;
    const auto allows = [&entry](const std::string& text) { return Contains(entry.text, text); };
    if (std::ranges::none_of(allowedErrors_, allows)) ADD_FAILURE() << "Logged: " << entry.text;
  }
  EXPECT_EQ(unseen, 0) << "errors were logged early in the test; see its output";
}

}  // namespace pellora
