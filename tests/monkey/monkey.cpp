// A run, and what must hold throughout it.

#include "monkey/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/driver/shown_objects.h"
#include "engine/core/log.h"
#include "monkey/chance.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora::monkey {
namespace {

// A run of 500 actions goes home twice, after actions 250 and 500.
constexpr int kActionsBetweenHomecomings = 250;

/// In every fifth run.
constexpr int kOddValuesAtStart = 80;

/// Enough to sit out a match, which has no way out but its end.
constexpr int kMostStepsHome = 500;

void PrepareMidGame(PlayerPref& player, Random& random) {
  player.Level = random.Range(12, 70);
  player.Coin = OneOf(random, {0, 150, 3000});
  player.Diamond = OneOf(random, {0, 20, 400});
  player.Life = random.Range(0, 6);
  player.Undo = player.Shuffle = player.SuperUndo = random.Next(3);
  player.GoldReverse = random.Next(1000);
  player.HasShowDecorTut = true;
  // With fewer lives than the maximum a refill is under way, and it needs a starting time.
  if (player.Life < RemoteConfigManager::Instance().MaxLife) {
    player.TimeStartRefill = WallClock().Now();
  }
}

/// On the last building or past it, near the end of every event, and with counts near their limits.
void PrepareEndGame(PlayerPref& player, Random& random) {
  const RemoteConfigManager& config = RemoteConfigManager::Instance();
  // The last choice leaves two levels before the highest.
  player.Level = OneOf(random, {298, 499, 3000, PlayerPref::kHighestLevel - 2});
  // The larger balance is 30 short of the 32-bit limit, so a reward of 31 would already pass it.
  player.Coin = player.Diamond = OneOf(random, {50'000, INT32_MAX - 30});
  player.Undo = player.Shuffle = player.SuperUndo = OneOf(random, {40, INT32_MAX});
  player.HasShowDecorTut = true;
  player.NoAdsPurchased = Percent(random, 50);

  const auto& buildings = config.BuildingConfigModels;
  // Leaves out none, one or two buildings: of ten, 10, 9 or 8 are finished.
  const int finished = static_cast<int>(buildings.size()) - random.Next(3);
  for (int index = 0; index < finished; ++index) {
    for (const auto& item : buildings[index].item_details) {
      player.DictDecor.Ensure()[std::to_string(index)][item.sprite] = 1;
    }
  }
  // The index must stay within the list. With ten buildings all finished the player waits on index
  // 9, the last one; with eight finished the index is 8, the first unfinished one.
  player.IsWaitingNewPicture = finished == std::ssize(buildings);
  player.CurrentBuidingIndex = finished - player.IsWaitingNewPicture;
  if (player.IsWaitingNewPicture) {
    player.PaintProcess.Ensure() = player.DictDecor.Ensure()[std::to_string(finished - 1)];
  }

  player.TimeStartWinStreak = player.TimeStartFrogEvent = player.TimeStartLucky =
      player.TimeStartGoldenTileQuest = WallClock().Now();
  player.CurrentWinStreak = random.Next(40);
  player.CurrentFrogIndex = player.CollectedFrogGiftIndex = config.FrogEventDataModel.length - 2;
  player.LuckyIndex =
      static_cast<int>(config.LuckyWinChainConfigDataModel.luckyWinChainSteps.size()) - 2;
  player.CurrGoldenTileQuestIndex =
      static_cast<int>(config.GoldenTileQuestConfig.goldenTileQuestSteps.size()) - 2;
  player.CurrentDailyCompleted = random.Next(30);
}

/// How much a button's name promises to lead home.
double Homeward(std::string name) {
  // Drops the screen's name, so that only the button's own name counts. Without a slash, find
  // returns npos, adding 1 wraps to 0, and nothing is erased. "DialogRateUs/btnClose" becomes
  // "btnclose" and weighs 30.
  name.erase(0, name.find('/') + 1);
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"home", "close", "quit", "cancel", "back", "claim", "thank"}) {
    if (name.find(word) != std::string::npos) return 30;
  }
  return 1;
}

/// The texts shown on the screen that a target's name begins with; nothing when it is gone.
std::optional<std::string> TextsOfScreenOf(const std::string& target) {
  // A target without a slash is taken as the screen's name itself. An empty string means a screen
  // without text, which callers must keep apart from no screen.
  const Object* const screen = shown::Named(target.substr(0, target.find('/')));
  if (!screen) return std::nullopt;
  std::string texts;
  for (const Object* object : shown::All()) {
    if (object->IsWithin(*screen)) texts += shown::TextOn(*object).value_or("");
  }
  return texts;
}

}  // namespace

// The remainders of the seed pick the conditions: by 3 the save, by 4 the boards, by 5 the odd
// remote values. Seed 7 gives a mid-game save, small boards and no odd values at the start.
std::uint64_t Monkey::Play(std::uint64_t seed, int actions, ScreenTally& screens) {
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
    std::filesystem::remove_all(entry);
  }
  // Replaces the whole state of the run before it, so the same seed can be played twice in one
  // test. The tally is held by reference and outlives the run. The line must come before the first
  // use of random().
  run_.emplace(Run{seed, Random(seed), RemoteValues(/*smallBoards=*/seed % 4 != 0), screens});
  options.seed = seed;
  options.now = *ParseUtcTime(kStart) + random().Next(365 * 24) * kMsPerHour;

  try {
    if (seed % 5 == 0) {
      // MakeOdd reads shipped models, and the application has not been launched yet. This context
      // ends with the block, before Launch.
      const Context forShippedModels;
      for (int odd = 0; odd < kOddValuesAtStart; ++odd) {
        Say("remote " + run_->remote.MakeOdd(random()));
      }
    }
    SetRemote(run_->remote.Text());
    Launch([this, seed](PlayerPref& player) {
      if (seed % 3 == 1) PrepareMidGame(player, random());
      if (seed % 3 == 2) PrepareEndGame(player, random());
    });
    // Check compares with the progress before it, so the first action needs this starting point.
    run_->progress = ProgressOf(Player());
    while (run_->action < actions) {
      // Counted before acting, so that the messages and the replay command include the action
      // under way.
      ++run_->action;
      Act();
      Check();
      if (run_->action % kActionsBetweenHomecomings == 0) FindWayHome();
    }
    Digest(driver().Player());
    Quit();
    CheckSaved();
  } catch (const testing::AssertionException&) {
    // A reported failure is itself a std::exception, and the handler below would report it a
    // second time.
    throw;
  } catch (const std::exception& error) {
    Fail(fmt::format("an exception: {}", error.what()));
  }
  return run_->digest;
}

Monkey::Progress Monkey::ProgressOf(const PlayerPref& player) {
  return {player.Level, player.Coin, player.Diamond, player.Undo, player.SuperUndo, player.Shuffle};
}

// Multiplying before adding makes the order of the texts count; overflow just wraps, as the type
// is unsigned. std::hash differs between standard libraries, so digests compare only within one
// build.
void Monkey::Digest(std::string_view text) {
  run_->digest = run_->digest * 31 + std::hash<std::string_view>()(text);
}

void Monkey::Check() {
  if (log::Count(log::Level::Error) > 0) Fail("an error was logged");
  run_->screens.Look();

  const PlayerPref& player = Player();
  const Progress now = ProgressOf(player);
  if (std::min({std::ranges::min(now), player.Life, player.GoldReverse, player.CurrGoldenTile,
                player.InfinityLifeDuration}) < 0) {
    Fail(fmt::format("a balance is negative: {}", driver().Player()));
  }

  // The new progress must be stored before CheckSaved, which compares the save with it.
  const Progress before = std::exchange(run_->progress, now);
  // Uses the permission as the previous check left it, so it must be read before the next
  // statement renews it.
  const bool cleared = player.Level == 0 && run_->mayClearData;
  // Seeing the confirmation dialog permits a fall to level 0, and the permission lasts until the
  // level rises. If the dialog shows at level 20 and the next check finds level 0, that passes; a
  // fall to 5 fails.
  run_->mayClearData =
      (run_->mayClearData && player.Level <= before[0]) || Shown("DialogConfirmClearData");
  if (player.Level < before[0] && !cleared) {
    Fail(fmt::format("the level fell from {} to {}", before[0], player.Level));
  }
  // The save is read from disk only when something in it should have changed.
  if (now != before) CheckSaved();
}

// Holds the save against the progress noted by the last Check, so a Check has to come before it
// when the player may have changed.
void Monkey::CheckSaved() {
  const Progress saved = ProgressOf(SavedPlayer());
  if (saved != run_->progress) {
    Fail(fmt::format("the level and the balances are {}, but the save holds {}",
                     fmt::join(run_->progress, " "), fmt::join(saved, " ")));
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
    const std::string name = entry.path().filename();
    if (name.find(".damaged") != std::string::npos) Fail("a file did not load: " + name);
  }
}

void Monkey::FindWayHome() {
  // A forced update is meant to bar the way.
  if (RemoteConfigManager::Instance().ForceUpdateModel.isForceUpdate) return;

  std::map<std::string, int> tried;
  const auto appeal = [&tried](const std::string& name) {
    // Each vain try lowers the weight: a close button goes 30, 15, 10, and is down to the 1 of an
    // untried plain button after 29 tries. No target drops to zero, so none is ruled out.
    return Homeward(name) / (1 + tried[name]);
  };
  for (int step = 0; !IsAtHome(); ++step) {
    if (step == kMostStepsHome) {
      // With a lengthened wait, failing to get home in time proves nothing, so the run goes on
      // from where it is.
      if (run_->remote.HasMadeAWaitLong()) return;
      Shot(fmt::format("stuck_{}", run_->seed));
      Fail("no taps lead back to the home page");
    }
    const std::optional<Target> target = PickTarget(random(), appeal);
    Say("homeward: " + (target ? target->name : "nothing to tap"));
    // Must be read before the tap, which may change or close the screen.
    const auto before = target ? TextsOfScreenOf(target->name) : std::nullopt;
    Touch(target ? target->point : Anywhere(random()));
    Pass(1);
    // A tap that turns a page of its screen, as a dialog that warns before it quits does, has not
    // been tried in vain: the next page may want the same button.
    const auto after = target ? TextsOfScreenOf(target->name) : std::nullopt;
    // If the screen is gone afterwards, or its texts are the same, the target counts as tried.
    if (target && !(before && after && before != after)) ++tried[target->name];
    // Every tenth step plays some tiles, to move a match towards its end.
    if (step % 10 == 9) TapTiles();
    Check();
  }
  run_->screens.Survey();
}

// The number of the current action becomes the length of the replay, which therefore ends at the
// action that failed.
void Monkey::Fail(const std::string& reason) {
  Stop(fmt::format("{}\nat action {}. To replay: MONKEY_SEED={} MONKEY_RUNS=1 MONKEY_ACTIONS={}",
                   reason, run_->action, run_->seed, run_->action));
}

}  // namespace pellora::monkey
