/*
 * Builds the remote configuration that the game is given, and distorts it on request. A change
 * picks a key, parses its shipped value, walks down to some part of it, alters that part and
 * stores the whole as JSON text. Tune, MakeOdd and Break share this path and differ in how early
 * the walk stops and what they do to the part. Text then joins the stored values into one
 * document.
 */
#include "monkey/remote_values.h"

#include <fmt/core.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "monkey/chance.h"

namespace pellora::monkey {
namespace {

struct Key {
  const char* name;
  const char* shipped;  ///< A scalar, or the name of a file under models/.
};

constexpr Key kKeys[] = {
    {"remote_config_id", "0"},
    {"min_level_show_ads", "3"},
    {"start_live", "5"},
    {"time_per_life_seconds", "1800"},
    {"extra_tile_count", "6"},
    {"tile_velocity", "200"},
    {"golden_tile_quest_duration", "3"},
    {"diamond_win_earning", "1"},
    {"EnableSecondFullRandomLevels", "true"},
    {"paint_tutorial_enable", "true"},
    {"reward_unlock_previous_daily_quest_enable", "true"},
    {"coin_chest_config", "CoinChestConfigDataModel"},
    {"golden_tile_quest", "GoldenTileQuestConfigDataModel"},
    {"in_app_purchase", "NewInAppModels"},
    {"content_chest_data", "ContentChestConfigDataModel"},
    {"coin_economy_model", "CoinEconomyModel"},
    {"decor_tutorial_config_model", "DecorTutorialConfigModel"},
    {"full_random_levels", "FullRandomLevels"},
    {"second_full_random_levels", "SecondFullRandomLevels"},
    {"uniq_tile_adjuster_config_data_model2", "UniqTileAdjusterConfigDataModel"},
    {"monthly_quest", "MonthlyQuest"},
    {"building_config_model", "NewBuildingConfigModel"},
    {"play_on_model", "PlayOnModel"},
    {"adjust_model", "AdjustModel"},
    {"interstitial_model", "InterstitialModel"},
    {"timed_reward_model", "TimedRewardModel"},
    {"daily_quest_config_model", "DailyQuestConfigModel"},
    {"piggy_bank_data_model", "PiggyBankDataModel"},
    {"iap_sale_model", "IAPSaleModel"},
    {"push_notification", "PushNotificationModel"},
    {"lucky_win_model", "LuckyWinModel"},
    {"play_on_ads_model", "PlayOnAdsModel"},
    {"animation_time_model", "AnimationTimeModel"},
    {"refill_life_model", "RefillLifeModel"},
    {"win_streak_model", "WinStreakConfigData"},
    {"shuffle_config_model", "ShuffleConfigDataModel"},
    {"win_streak_x2_config", "WinStreakX2ConfigData"},
    {"shuffle_algo_model", "ShuffleAlgoModel"},
    {"rate_us_model", "RateUsModel"},
    {"frog_model", "FrogEventDataModel"},
    {"short_names", "ShortNames"},
    {"leader_board_model", "LeaderBoardModel"},
    {"btn_share_enabled", "ShareFBModel"},
    {"force_update_model", "ForceUpdateDataModel"},
    {"banner_model", "BannerDataModel"},
    {"week_score_reward_model", "WeekScoreRewardModel"},
};

std::string Shipped(const Key& key) {
  // A capital first letter marks the name of a model file; a number or a lower-case word is the
  // value itself. New entries in the table must keep to this.
  if (!std::isupper(key.shipped[0])) return key.shipped;
  return Resources().ReadText(fmt::format("models/{}.json", key.shipped)).value();
}

/// The longest wait, in seconds, that still leaves time to find the way home.
constexpr double kLongestShortWait = 60;

/// Whether the part at `path` of the key is a time that the player waits through.
bool IsWait(std::string_view key, std::string_view path) {
  // All of this model counts as waiting, whichever field is changed.
  if (key == "animation_time_model") return true;
  // The last step of the path is the field's name; a path without a slash is used whole.
  const std::string_view field = path.substr(path.rfind('/') + 1);
  if (key == "shuffle_config_model") return field == "delayShowBtnClosePopup";
  if (key != "frog_model") return false;
  for (const std::string_view wait :
       {"minTimeMatching", "maxTimeMatching", "minAITime", "maxAITime", "scoreAITime"}) {
    if (field == wait) return true;
  }
  return false;
}

// Points into the document it was found in, so it must not outlive that document or be used after
// its parents change.
struct Part {
  Json* value;
  std::string path;
};

/// Walks down from `root`, and stops at each list or record with a chance of `stopPercent`.
Part SomePartOf(Json& root, Random& random, int stopPercent) {
  Part part{&root, ""};
  // Also ends at a scalar or an empty list or record, which have nothing below them. With a
  // `stopPercent` of 0 the walk always goes that far.
  while (part.value->is_structured() && !part.value->empty() && !Percent(random, stopPercent)) {
    const int index = random.Next(static_cast<int>(part.value->size()));
    const auto child = std::next(part.value->begin(), index);
    // The path must be extended before the value moves on, since the key or index belongs to the
    // parent.
    part.path += "/" + (part.value->is_object() ? child.key() : std::to_string(index));
    part.value = &*child;
  }
  return part;
}

void TuneValue(Json& value, Random& random) {
  if (value.is_boolean()) value = !value.get<bool>();
  if (value.is_number_float()) value = value.get<double>() * OneOf(random, {0.5, 2.0});
  // Halves or doubles, rounding by way of the added 1: 1800 becomes 900 or 3600, and 5 becomes 3
  // or 10. A 1 never shrinks to 0.
  if (value.is_number_integer()) {
    // Wide enough for the extremes that an earlier change may have left here.
    const auto tuned = (value.get<std::int64_t>() * OneOf<std::int64_t>(random, {1, 4}) + 1) / 2;
    value = std::clamp<std::int64_t>(tuned, INT32_MIN, INT32_MAX);
  }
}

void MakeValueOdd(Json& value, Random& random) {
  if (value.is_number()) {
    value = OneOf(random, {0, 1, -1, -5000, 999, INT32_MAX, INT32_MIN});
  } else if (value.is_string()) {
    value = OneOf<std::string>(random, {"", "{0} {} %s <b>", "../../x", std::string(300, 'W')});
  } else if (value.is_array() && !value.empty()) {
    // Repeats the last element, so a list of three may come back empty, shorter or with 30 equal
    // entries.
    value = Json(OneOf<std::size_t>(random, {0, 1, 2, 30}), Json(value.back()));
  } else if (value.is_object()) {
    value = Percent(random, 50) ? Json::object() : Json();
  } else {
    // Booleans are flipped here; null and an empty list stay as they are.
    TuneValue(value, random);
  }
}

/// Has `change` alter some part of some key's shipped value. A change that makes a wait longer
/// than a minute sets `longWait`.
std::string Change(std::map<std::string, std::string>& values, Random& random, int stopPercent,
                   void (*change)(Json&, Random&), bool& longWait) {
  const Key& key = kKeys[random.Next(std::size(kKeys))];
  // Starts from the shipped value and not from the current one, so a second change to a key
  // replaces the first instead of adding to it.
  Json root = Json::parse(Shipped(key));
  const Part part = SomePartOf(root, random, stopPercent);
  change(*part.value, random);
  const Json& written = *part.value;
  // Looks at the value after the change: 60 passes, 61 counts as long. The flag is only ever set
  // here, and FindWayHome consults it before it calls the game stuck.
  if (written.is_number() && written > kLongestShortWait && IsWait(key.name, part.path)) {
    longWait = true;
  }
  values[key.name] = root.dump();
  // Shows at most 80 characters of the new value, as a whole model may have been replaced.
  return fmt::format("{}{} = {:.80}", key.name, part.path, part.value->dump());
}

}  // namespace

RemoteValues::RemoteValues(bool smallBoards) {
  if (!smallBoards) return;
  Json levels = Json::array();
  // Twelve levels with small boards, so that matches end soon. Levels 3, 7 and 11, counted from 0,
  // have two boards, and levels 4 and 9 are timed.
  for (int level = 0; level < 12; ++level) {
    const Json board = {{"id", 32 + level}, {"uniqTileCount", 4}};
    levels.push_back({{"uniqTileBoardModels", Json(level % 4 == 3 ? 2 : 1, board)},
                      {"isTimer", level % 5 == 4},
                      {"duration", 20}});
  }
  initial_["full_random_levels"] = initial_["second_full_random_levels"] = levels.dump();
  initial_["monthly_quest"] = R"({"dailyQuests": [{"day": 1, "month": 1, "year": 2027, "levelModel":
      {"boardModels": [{"id": 34, "dif": 1}], "duration": 25, "isTimer": true}}]})";
  Reset();
}

// Never stops early, so it reaches a single value and the structure stays as shipped.
std::string RemoteValues::Tune(Random& random) {
  return Change(values_, random, 0, TuneValue, longWait_);
}

// Stops now and then on the way, so whole lists and records are hit too. A value two levels down
// is reached with a chance of 0.85 × 0.85, about 72 in 100.
std::string RemoteValues::MakeOdd(Random& random) {
  return Change(values_, random, 15, MakeValueOdd, longWait_);
}

std::string RemoteValues::Break(Random& random) {
  // Stops at every second chance, so half of the changes to a model replace it whole.
  return Change(
      values_, random, 50,
      [](Json& value, Random& chance) {
        // Each choice is valid JSON of a likely wrong shape, so the document as a whole still
        // parses and the trouble lies within one key.
        value =
            Json::parse(OneOf(chance, {R"("{\"a\":")", "[[null]]", R"({"a":1})", "1e99", "null"}));
      },
      longWait_);
}

// Values go in unquoted because they are JSON text already. The map is sorted by key, so equal
// values give equal text, and an empty map gives "{}".
std::string RemoteValues::Text() const {
  std::string members;
  for (const auto& [key, value] : values_) {
    members += fmt::format(R"({}"{}": {})", members.empty() ? "" : ",\n", key, value);
  }
  return "{" + members + "}";
}

}  // namespace pellora::monkey
