#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <source_location>

#include "app/driver/driver.h"
#include "app/driver/shown_objects.h"
#include "support/temp_folder.h"

namespace pellora {

class LevelController;
class PlayerPref;
namespace Core::TileNS {
class Tile;
}

/// Plays the real application by real taps, in a data folder of its own, from a fixed seed and
/// date.
///
///     TEST_F(ShopFlow, BuyingSpendsCoins) {
///       LaunchToHome([](PlayerPref& player) { player.Coin = 500; });
///       Tap("BtnShop");
///       Tap("DialogShop/BtnBuy");
///       Shot("shop_bought");
///       EXPECT_EQ(SavedPlayer().Coin, 400);
///     }
///
/// Names are as in shown_objects.h, and times are game time. A step that cannot be done ends the
/// test with the reason, at the caller's line. Any error in the game's log fails the test.
class FlowTest : public testing::Test {
 protected:
  using Caller = std::source_location;
  using Preparation = std::function<void(PlayerPref&)>;

  /// When the first launch happens: a Wednesday.
  static constexpr const char* kStart = "2027-03-10T12:00:00Z";

  FlowTest();
  ~FlowTest() override;

  // Launching

  /// Writes the remote configuration: a JSON object from key to value. Before a launch, it is in
  /// force from the first frame; while the game runs, from its next fetch.
  void SetRemote(std::string_view values);

  /// Starts the game on its first scene. `prepare` changes the save that it finds.
  void Launch(const Preparation& prepare = {});

  /// Launches, gives the ads' consent, and waits until the cloud has left the home scene.
  void LaunchToHome(const Preparation& prepare = {}, Caller caller = Caller::current());

  /// The second half of `LaunchToHome`, for when the start-up scene has been loaded again.
  void UntilHome(Caller caller = Caller::current());

  void LaunchScene(const std::string& name, const Preparation& prepare = {});
  void Quit();

  /// Quits, lets the wall clock run on, and launches to home.
  void Relaunch(double secondsAway = 0, Caller caller = Caller::current());

  // Playing

  /// Waits until the object is shown, has come to rest and a press would reach it, then taps it.
  /// It is never taken for the second half of a double tap.
  void Tap(std::string_view name, Caller caller = Caller::current());
  void Tap(ObjectRef object, Caller caller = Caller::current());

  /// As `Tap`, and then the same spot again at once.
  void DoubleTap(std::string_view name, Caller caller = Caller::current());

  /// Taps whatever is at that window pixel.
  void TapAt(Vec2 point);

  /// Taps near the screen's left edge, beside any dialog.
  void TapOutside();

  /// Drags from the object's centre by `pixels`, y down.
  void Swipe(std::string_view name, Vec2 pixels, Caller caller = Caller::current());

  /// Turns the wheel over the list that holds the object, until a press would reach it.
  void ScrollTo(std::string_view name, Caller caller = Caller::current());

  /// Everything else: keys, typing, holds, quick taps, the wall clock and the window.
  Driver& driver();

  // Playing the puzzle on show, of any screen. Each waits until a tile can be tapped. The taps are
  // real, and quick; before each, tiles trade kinds as in a shuffle, so that the outcome is
  // certain.

  /// Returns as the last triple lands.
  void WinLevel(Caller caller = Caller::current());

  /// Returns as the holder is full. The board needs twelve tiles.
  void LoseLevel(Caller caller = Caller::current());

  /// Taps that make a triple as soon as they can, and taps that never make one.
  void TapWinningTiles(int count, Caller caller = Caller::current());
  void TapLosingTiles(int count, Caller caller = Caller::current());

  LevelController& UntilPlayable(Caller caller = Caller::current());
  void TapTile(const Core::TileNS::Tile& tile);

  /// Where to tap now for one such tile; nothing when there is none. No time passes.
  static std::optional<Vec2> RigTile(bool winning);

  // Waiting

  void Wait(double seconds) { driver().Wait(seconds); }

  Object& Until(std::string_view name, double seconds = Driver::kPatience,
                Caller caller = Caller::current());
  void Until(const std::function<bool()>& condition, double seconds = Driver::kPatience,
             Caller caller = Caller::current());
  void UntilGone(std::string_view name, double seconds = Driver::kPatience,
                 Caller caller = Caller::current());

  /// Until some shown text contains `text`, as a toast's does.
  void UntilText(std::string_view text, double seconds = Driver::kPatience,
                 Caller caller = Caller::current());

  // Looking. None of these lets time pass.

  bool Shown(std::string_view name) const { return !shown::AllNamed(name).empty(); }

  /// Whether the object is shown and a press would reach it.
  bool Reachable(std::string_view name) const;

  /// Whether the player is on the home page with nothing in the way, and has both bars.
  bool IsAtHome() const;

  bool ShowsText(std::string_view text) const;
  Object& Find(std::string_view name, Caller caller = Caller::current());

  /// The first `T` on or under the shown object.
  template <class T>
  T& Get(std::string_view name, Caller caller = Caller::current()) {
    T* const component = Find(name, caller).GetInChildren<T>();
    if (!component) Stop(std::string(name) + " has no such component", caller);
    return *component;
  }

  /// The first that is shown on or under the object, so a button gives its label.
  std::string TextOf(std::string_view name, Caller caller = Caller::current());
  std::string SpriteOf(std::string_view name, Caller caller = Caller::current());

  /// The running game's player state, and what a launch would find on disk now. Both need
  /// "state/prefs/player_pref.h".
  PlayerPref& Player();
  PlayerPref SavedPlayer();

  /// Writes "<name>.png" into the folder that PELLORA_SHOTS names; without that, does nothing.
  /// PELLORA_SIZE=WxH runs every flow at that size.
  void Shot(const std::string& name);

  /// Lets errors that contain `text` pass, for a test that provokes them.
  void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }

  /// The scene and what stands at the top of it, to tell where a flow got stuck.
  static std::string Whereabouts();

  /// Fails the test and ends it.
  [[noreturn]] static void Stop(const std::string& reason, Caller caller = Caller::current());

  support::TempFolder dataFolder;

  /// Those of the next launch.
  Options options;

 private:
  using Finder = std::function<const Object*()>;
  using Reader = std::optional<std::string> (*)(const Object&);

  /// Waits as `Tap` does, and gives the spot to press.
  Vec2 Aim(const Finder& find, std::string_view name, Caller caller);
  Vec2 Aim(std::string_view name, Caller caller);

  void LetLastTapFade();
  std::string ReadUnder(std::string_view name, Reader read, Caller caller);
  void ReportLoggedErrors() const;

  std::optional<Driver> driver_;
  std::optional<double> lastTap_;
  std::vector<std::string> allowedErrors_;
};

}  // namespace pellora
