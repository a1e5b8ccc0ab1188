/*
 * Fills one player's row and runs the pop-over that shows what its chest holds. `Setup` writes the
 * player's data and keeps the rank; a tap looks that rank up in the configured week prizes, fills
 * the pop-over and starts a routine that fades it in, waits and fades it out. `Setup`, a new tap
 * and disabling the row all go through `HidePopOver`, which cuts that routine short and leaves the
 * pop-over ready to open again.
 */
#include "home/leaderboard/leaderboard_item.h"

#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "engine/tween/tween.h"
#include "foundation/constants.h"
#include "foundation/extensions/resource_extension.h"
#include "state/config/remote_config_manager.h"
#include "state/network/week_prize.h"

namespace pellora {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPopOverSeconds = 2;

/// More than a row has room for.
constexpr std::size_t kMostNameLetters = 64;

/// A name that somebody else chose, as one line.
std::string NameToShow(const std::string& name) {
  // Cut after decoding, so the limit counts letters rather than bytes and no multi-byte letter is
  // split.
  std::u32string letters = DecodeUtf8(name).substr(0, kMostNameLetters);
  std::replace_if(
      letters.begin(), letters.end(), [](char32_t letter) { return letter < U' '; }, U' ');
  const std::size_t first = letters.find_first_not_of(U' ');
  return first == std::u32string::npos ? Localize("Player") : EncodeUtf8(letters.substr(first));
}

Sprite PlateOf(int rank) {
  constexpr const char* kPodium[] = {"leaderboard/row_gold", "leaderboard/row_silver",
                                     "leaderboard/row_bronze"};
  return LoadSprite(LeaderboardRank::IsOnPodium(rank) ? kPodium[rank - 1] : "leaderboard/row");
}

/// Each amount shares a cell with its icon.
Object& CellOf(Text& amount) { return *amount.object().Parent(); }

void ShowAmount(Text& amount, std::string text) {
  amount.SetText(std::move(text));
  CellOf(amount).SetActive(true);
}

}  // namespace

const char* LeaderboardItem::ChestSkinOf(int rank) {
  // Must stay sorted by last rank, as the first match wins: rank 7 passes over 1, 2 and 3 and
  // takes "Chest4" at 10, while 51 matches nothing.
  constexpr std::pair<int, const char*> kByLastRank[] = {
      {1, "Chest1"}, {2, "Chest2"}, {3, "Chest3"}, {10, "Chest4"}, {50, "Chest5"}};
  for (const auto& [lastRank, skin] : kByLastRank) {
    if (rank >= 1 && rank <= lastRank) return skin;
  }
  return nullptr;
}

void LeaderboardItem::Awake() {
  BtnChestInfo->onClick.Subscribe(*this, [this] { BtnChestInfoClick(); });
}

void LeaderboardItem::Setup(const RankInfo& info, bool isThisWeek) {
  HidePopOver();
  rank = info.rank;

  const char* const skin = ChestSkinOf(rank);
  BtnChestInfo->SetActive(skin != nullptr);
  if (skin) skeleton->SetSkin(skin);
  skeleton->ClearTracks();

  plate_->sprite = PlateOf(rank);
  leaderboardRank->SetupRankAndMedal(rank);
  if (const Sprite flag = ResourceExtension::GetFlag(info.country)) avatar->sprite = flag;
  displayName->SetText(NameToShow(info.name));
  level->SetText(std::to_string(isThisWeek ? info.thisWeekScore : info.lastWeekScore));
}

void LeaderboardItem::BtnChestInfoClick() {
  if (!ChestSkinOf(rank)) return;
  // The button works again during the fade-out, so the previous routine may still be running; left
  // alone, it would switch off the pop-over opened here.
  HidePopOver();
  FillPopOver();
  StartRoutine(PresentPopOver());
}

void LeaderboardItem::FillPopOver() {
  for (const auto& amount : {txtCoinAmount, txtBoosterAmount, txtInfinityLife}) {
    CellOf(*amount).SetActive(false);
  }
  const auto& prizes = RemoteConfigManager::Instance().WeekScoreRewardModel.rewards;
  const auto* const entries = prizes.Find(WeekPrizeBucket(rank).value());
  if (!entries) return;

  // The three boosters share one cell, so a later one in the list replaces an earlier one.
  const auto showBooster = [this](const Sprite& sprite, int amount) {
    booster->sprite = sprite;
    booster->SetNativeSize();
    ShowAmount(*txtBoosterAmount, std::to_string(amount));
  };
  for (const auto& entry : *entries) {
    switch (entry.giftType) {
      case GiftType::Undo:
        showBooster(undo, entry.amount);
        break;
      case GiftType::Shuffle:
        showBooster(shuffle, entry.amount);
        break;
      case GiftType::SuperUndo:
        showBooster(superUndo, entry.amount);
        break;
      case GiftType::InfinityLive:
        // The amount is divided down to whole units: 120 reads "2:00".
        ShowAmount(*txtInfinityLife, std::to_string(entry.amount / 60) + ":00");
        break;
      case GiftType::Coin:
        ShowAmount(*txtCoinAmount, std::to_string(entry.amount));
        break;
    }
  }
}

Routine LeaderboardItem::PresentPopOver() {
  BtnChestInfo->interactable = false;
  popOver->SetActive(true);
  // Not awaited, so the 2 seconds below include the 0.5 of fading in.
  tween::Opacity(popOver, 1, kFadeSeconds);
  co_await Seconds(kPopOverSeconds);
  BtnChestInfo->interactable = true;
  co_await tween::Opacity(popOver, 0, kFadeSeconds);
  popOver->SetActive(false);
}

void LeaderboardItem::HidePopOver() {
  BtnChestInfo->interactable = true;
  // An inactive pop-over has no routine to stop, since `PresentPopOver` activates it before its
  // first wait and deactivates it last.
  if (!popOver->ActiveSelf()) return;
  StopAllRoutines();
  tween::KillAll(popOver);
  popOver->opacity = 0;
  popOver->SetActive(false);
}

}  // namespace pellora
