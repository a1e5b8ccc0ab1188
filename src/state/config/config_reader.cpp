/*
 * Turns the remote text values into one `Configuration`, key by key. `KeyReader` tries the remote
 * value, converts and checks it, and on failure takes the default of a scalar or the bundled file
 * of a model. `ReadConfiguration` is the table of keys, each with its target, its default or
 * fallback and its check. The result is built in a local object, so an exception partway leaves
 * the configuration in force untouched.
 */
#include "state/config/config_reader.h"

#include <type_traits>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "state/config/model_checks.h"
#include "state/config/velkin_extension.h"

namespace pellora {
namespace {

// Works on references, so the map and the resources must outlive it.
class KeyReader {
 public:
  // `type_identity_t` keeps the check out of template deduction: `T` comes from the target alone,
  // and a function name, `nullptr` or a conditional expression then converts to the pointer.
  template <class T>
  using Check = std::type_identity_t<void (*)(const T&, check::Layouts&)>;

  KeyReader(const TextMap& remote, const ResourceFolder& resources)
      : remote_(remote), resources_(resources), layouts_(resources) {}

  template <class T>
  void Scalar(const char* key, T& target, std::type_identity_t<T> defaultValue,
              Check<T> check = nullptr) {
    // The default is not checked, so a new one must be chosen to satisfy the key's check.
    target = Remote<T>(key, check).value_or(defaultValue);
  }

  /// Fallbacks are held to the same checks by the tests, and not again at each launch.
  template <class T>
  void Model(const char* key, T& target, const char* fallback, Check<T> check = nullptr) {
    // With a usable remote value the fallback is not opened, so a broken file shows only when its
    // key needs it.
    if (std::optional<T> remote = Remote<T>(key, check)) {
      target = std::move(*remote);
      return;
    }
    // The file is named after `fallback`, not the key: "in_app_purchase" falls back to
    // "models/NewInAppModels.json".
    const std::string path = fmt::format("models/{}.json", fallback);
    const std::optional<std::string> text = resources_.ReadText(path);
    if (!text)
      throw std::runtime_error(fmt::format("{} is missing from {}", path, resources_.Root()));
    try {
      target = FromJsonText<T>(*text);
    } catch (const JsonError& error) {
      // Rethrown as another type that names the file, since here, unlike for a remote value, there
      // is nothing left to fall back on.
      throw std::runtime_error(fmt::format("cannot use {}: {}", path, error.what()));
    }
  }

 private:
  template <class T>
  std::optional<T> Remote(const char* key, Check<T> check) {
    // An absent key is normal and is not logged, unlike one that is present but unusable.
    if (!remote_.contains(key)) return std::nullopt;
    try {
      T value = VelkinExtension::GetObject(remote_, key, T{});
      // A check refuses by throwing `JsonError`, so a broken rule is handled like unreadable text.
      // The value is dropped whole: one bad level in a list discards the entire remote list.
      if (check) check(value, layouts_);
      return value;
    } catch (const JsonError& error) {
      log::Warning(R"(The remote value of "{}" is not used: {})", key, error.what());
      return std::nullopt;
    }
  }

  const TextMap& remote_;
  const ResourceFolder& resources_;
  // Shared by all the checks of one reading. It remembers the boards that passed and the sprite
  // and skin names, so a board used in several lists is examined once.
  check::Layouts layouts_;
};

}  // namespace

Configuration ReadConfiguration(const TextMap& remote, const ResourceFolder& resources) {
  KeyReader read(remote, resources);
  Configuration config;
  RemoteConfigManager& manager = config.manager;

  read.Scalar("remote_config_id", manager.RemoteConfigId, 0);
  read.Scalar("min_level_show_ads", manager.MinLevelShowAds, 3);
  // A first run starts with this many lives.
  read.Scalar("start_live", manager.MaxLife, 5, check::Amount);
  // The refill divides by it, and below 0 would grant no life yet save in every frame.
  read.Scalar("time_per_life_seconds", manager.TimePerLifeSeconds, 1800, check::PeriodSeconds);
  read.Scalar("extra_tile_count", manager.ExtraTileCount, 6);
  // A flight takes its distance divided by it; below 0 it takes no time.
  read.Scalar("tile_velocity", manager.TileVelocity, 200, check::NonZero);
  read.Model("coin_chest_config", manager.CoinChestConfigDataModel, "CoinChestConfigDataModel",
             check::LevelChest);
  read.Model("golden_tile_quest", manager.GoldenTileQuestConfig, "GoldenTileQuestConfigDataModel",
             check::GoldenQuest);
  read.Model("in_app_purchase", manager.InAppPurchaseConfig, "NewInAppModels", check::Offers);
  // This check needs the theme and tile images in the installation, so a remote journey can name
  // only art that this build holds.
  read.Model("content_chest_data", manager.ContentChestDataConfig, "ContentChestConfigDataModel",
             check::Journey);
  read.Model("coin_economy_model", manager.CoinEconomyModel, "CoinEconomyModel", check::Economy);
  read.Model("decor_tutorial_config_model", manager.DecorTutorialConfigModel,
             "DecorTutorialConfigModel", check::DecorTutorial);
  // The list needs at least 11 levels. It is walked modulo its length less ten, so 10 levels would
  // mean a division by 0.
  read.Model("full_random_levels", config.levels, "FullRandomLevels", check::FirstLevels);
  // Read ahead of its place: the second list is walked, and so must hold a level, only while it is
  // switched on.
  read.Scalar("EnableSecondFullRandomLevels", config.enableSecondLevels, true);
  // While the switch is off an empty list is accepted, but the boards of any level it does hold
  // are still checked. While it is on, an empty remote list gives way to the fallback.
  read.Model("second_full_random_levels", config.secondLevels, "SecondFullRandomLevels",
             config.enableSecondLevels ? check::Levels : check::LevelsIfAny);
  read.Model("uniq_tile_adjuster_config_data_model2", config.adjuster,
             "UniqTileAdjusterConfigDataModel", check::Adjuster);
  read.Model("monthly_quest", config.monthlyQuest, "MonthlyQuest", check::DailyPuzzles);
  read.Model("building_config_model", manager.BuildingConfigModels, "NewBuildingConfigModel",
             check::Buildings);
  read.Model("play_on_model", manager.PlayOnModel, "PlayOnModel", check::PlayOn);
  // With no check given, whatever converts to the model is taken.
  read.Model("adjust_model", manager.AdjustModel, "AdjustModel");
  // A quest period shorter than a frame would start again, and lose its tiles, in every frame.
  read.Scalar("golden_tile_quest_duration", manager.GoldenTileQuestDurationAsDay, 3,
              check::PeriodDays);
  read.Scalar("diamond_win_earning", manager.DiamondWinEarning, 1, check::Amount);
  read.Model("interstitial_model", manager.InterstitialModel, "InterstitialModel");
  read.Model("timed_reward_model", manager.TimedRewardModel, "TimedRewardModel",
             check::TimedReward);
  read.Model("daily_quest_config_model", manager.DailyQuestConfigModel, "DailyQuestConfigModel",
             check::MonthBar);
  read.Model("piggy_bank_data_model", manager.PiggyBankDataModel, "PiggyBankDataModel",
             check::PiggyBank);
  // The length of a sale and the gap before it are judged together: a length of 0 passes if the
  // gap alone lasts a second.
  read.Model("iap_sale_model", manager.IAPSaleModel, "IAPSaleModel", check::Sale);
  read.Model("push_notification", manager.PushNotificationModels, "PushNotificationModel");
  read.Scalar("paint_tutorial_enable", manager.PaintTutorialEnable, true);
  // Checked only while the remote model is enabled; a disabled one may hold anything that
  // converts. The same goes for the win streak and the frog event.
  read.Model("lucky_win_model", manager.LuckyWinChainConfigDataModel, "LuckyWinModel",
             check::LuckyChain);
  read.Model("play_on_ads_model", manager.PlayOnAdsModel, "PlayOnAdsModel");
  read.Model("animation_time_model", manager.AnimationTimeModel, "AnimationTimeModel");
  read.Scalar("reward_unlock_previous_daily_quest_enable",
              manager.RewardUnlockPreviousDailyQuestEnable, true);
  read.Model("refill_life_model", manager.RefillLifeModel, "RefillLifeModel", check::LivesForAd);
  read.Model("win_streak_model", manager.WinStreakModel, "WinStreakConfigData", check::WinStreak);
  read.Model("shuffle_config_model", manager.ShuffleConfigModel, "ShuffleConfigDataModel",
             check::ShufflesForAd);
  read.Model("win_streak_x2_config", manager.WinStreakX2ConfigModel, "WinStreakX2ConfigData");
  read.Model("shuffle_algo_model", manager.ShuffleAlgoModel, "ShuffleAlgoModel");
  read.Model("rate_us_model", manager.RateUsModel, "RateUsModel");
  read.Model("frog_model", manager.FrogEventDataModel, "FrogEventDataModel", check::FrogEvent);
  read.Model("short_names", manager.ShortNameModel, "ShortNames");
  read.Model("leader_board_model", manager.LeaderboardDataModel, "LeaderBoardModel");
  read.Model("btn_share_enabled", manager.ShareFBModel, "ShareFBModel", check::Sharing);
  read.Model("force_update_model", manager.ForceUpdateModel, "ForceUpdateDataModel");
  read.Model("banner_model", manager.BannerModel, "BannerDataModel");
  // Each of the buckets "1", "2", "3", "10" and "50" must be present, or the whole remote table is
  // refused.
  read.Model("week_score_reward_model", manager.WeekScoreRewardModel, "WeekScoreRewardModel",
             check::WeeklyPrizes);
  return config;
}

}  // namespace pellora
