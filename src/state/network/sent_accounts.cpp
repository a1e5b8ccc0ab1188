#include "state/network/sent_accounts.h"

#include <algorithm>
#include <string>

namespace pellora::Network::Extension {
namespace {

/// Several seconds of a save in every frame.
constexpr std::size_t kMostRemembered = 512;

/// Of what `PlayerPref::Restore` takes from a record.
template <class Account>
std::size_t FingerprintOf(const Account& it) {
  std::string text;
  for (const std::int64_t number : std::initializer_list<std::int64_t>{
           it.level, it.coin, it.diamond, it.superUndo, it.undo, it.shuffle, it.mapIndex,
           it.timeStartWinStreak, it.currentWinStreak, it.timeStartFrogEvent, it.currentFrogIndex,
           it.frogEventPlayCount, it.collectedFrogGiftIndex, it.timeStartLucky, it.luckyIndex,
           it.timeStartInfinityLife, it.infinityLifeDuration, it.currGoldenTileQuestIndex,
           it.currGoldenTile}) {
    text += std::to_string(number) + ' ';
  }
  const std::hash<std::string> hash;
  std::size_t fingerprint = hash(text);
  if (!it.dictDecor) return fingerprint;

  // A sum, since a server need not keep the order of a map.
  for (const auto& [building, items] : *it.dictDecor) {
    for (const auto& [item, colour] : items) {
      fingerprint += hash(building + '/' + item + '=' + std::to_string(colour));
    }
  }
  return fingerprint;
}

}  // namespace

void SentAccounts::Add(const CSUpdateUser& account) {
  if (fingerprints_.size() == kMostRemembered) fingerprints_.pop_front();
  fingerprints_.push_back(FingerprintOf(account));
}

bool SentAccounts::Contains(const UserInfo& record) const {
  return std::count(fingerprints_.begin(), fingerprints_.end(), FingerprintOf(record)) > 0;
}

}  // namespace pellora::Network::Extension
