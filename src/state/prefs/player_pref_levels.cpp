/*
 * Turns level numbers and dates into playable levels, and counts the tries at them. Normal levels
 * come from the lists set by remote configuration, and `ModelOf` wraps round when a number runs
 * past them; daily and PvP puzzles come from the monthly quests. Those lists must be filled before
 * a level is asked for, since the wrapping and the draws need entries to choose from. Tries are
 * kept in the saved document up to a limit, and beyond it in a map in memory.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// The first levels teach the game, and do not come round again.
constexpr std::size_t kOpeningLevels = 10;

constexpr int kTryCountsStep = 100;

constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

const LevelModel& Draw(const MonthlyQuestModel& quests, Random& random) {
  return quests.dailyQuests.at(random.Next(static_cast<int>(quests.dailyQuests.size()))).levelModel;
}

const LevelModel& PuzzleOf(const MonthlyQuestModel& quests, Date date) {
  // Searches from the back, so that of two quests for one date the later in the list wins.
  const auto found = std::find_if(quests.dailyQuests.rbegin(), quests.dailyQuests.rend(),
                                  [&](const DailyQuestModel& quest) {
                                    return Date{quest.year, quest.month, quest.day} == date;
                                  });
  if (found != quests.dailyQuests.rend()) return found->levelModel;
  // The year is left out of the seed: 4 May gives 9 in any year. The pick also depends on how many
  // quests there are, so a list of another length may change it.
  Random random(date.month + date.day);
  return Draw(quests, random);
}

}  // namespace

const UniqTileCountLevelModel& PlayerPref::ModelOf(int level) const {
  const std::size_t index = level;
  const std::size_t listed = UniqTileCountLevelModels.size();
  if (index < listed) return UniqTileCountLevelModels[index];
  if (EnableSecondFullRandomLevels) {
    // With 300 listed levels and 50 in the second list, level 355 is 55 past the end and takes
    // entry 5.
    return SecondFullRandomLevels[(index - listed) % SecondFullRandomLevels.size()];
  }
  const std::size_t repeating = listed - kOpeningLevels;
  // With 300 listed, 290 repeat: level 300 takes entry 10 again, and level 305 entry 15. The list
  // must be longer than the opening levels, or there is nothing to repeat.
  return UniqTileCountLevelModels[kOpeningLevels + (index - kOpeningLevels) % repeating];
}

LevelProperty PlayerPref::GetLevelProperty(int level) const {
  // Keeps a negative number from becoming a huge index in `ModelOf`, and `level + 1` below from
  // overflowing.
  level = std::clamp(level, 0, kHighestLevel);
  LevelProperty property(ModelOf(level));
  property.levelId = std::to_string(level);
  property.level = level;
  property.goldenTileQuest = AppUtils::IsLevelHasGoldenTile(level);
  property.name = fmt::format("{} {}", Localize("Level"), level + 1);
  return property;
}

LevelProperty PlayerPref::GetDailyQuest(Date dateTime) const {
  LevelProperty property(PuzzleOf(MonthlyQuest, dateTime), MonthlyQuest.isTimerOn,
                         RemoteConfigManager::Instance().ExtraTileCount);
  property.name = fmt::format("{} {:02}", kMonths[dateTime.month - 1], dateTime.day);
  property.levelId = dateTime.ToString();
  return property;
}

LevelProperty PlayerPref::GetPvpQuest() const {
  LevelProperty property(Draw(MonthlyQuest, SharedRandom()), MonthlyQuest.isTimerOn,
                         RemoteConfigManager::Instance().ExtraTileCount);
  property.name = property.levelId = "PvP";
  property.playType = PlayType::PvP;
  return property;
}

// Makes room for the count even when it is only read. The reference may go stale once the list
// grows, so fetch it again rather than keep it.
int& PlayerPref::TriesOf(int level) {
  level = std::max(level, 0);
  if (level >= kMostSavedTryCounts) return unsavedTries_[level];
  std::vector<int>& counts = LevelTryCounts.Ensure();
  // Grows to the next full hundred, with new counts at 0: level 250 makes the size 300.
  if (level >= std::ssize(counts)) counts.resize((level / kTryCountsStep + 1) * kTryCountsStep);
  return counts[level];
}

// Looks the day up without adding it, so asking leaves the saved document as it was.
int PlayerPref::GetDailyTryCount(const std::string& daily) const {
  const int* tries = DailyTryCounts.OrEmpty().Find(daily);
  return tries ? *tries : 0;
}

int PlayerPref::IncreaseTryCount(int level) {
  AddTo(TriesOf(level), 1);
  Save();
  return TriesOf(level);
}

int PlayerPref::IncreaseTryCount(const std::string& daily) {
  AddTo(DailyTryCounts.Ensure()[daily], 1);
  Save();
  return GetDailyTryCount(daily);
}

}  // namespace pellora
