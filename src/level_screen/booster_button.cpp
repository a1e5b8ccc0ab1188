/*
 * Keeps a booster's button in step with the player's stock, by looking at it each frame instead of
 * being told of changes. A stock above zero shows the count, and otherwise the price tag takes its
 * place. The static lookups for stock and price need no button.
 */
#include "level_screen/booster_button.h"

#include "foundation/kit/kit.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {

// Returns a reference into the preferences, so a caller can spend or add boosters through it.
int& BoosterButton::Owned(BoosterType type) {
  PlayerPref& player = PlayerPref::Instance();
  if (type == BoosterType::SuperUndo) return player.SuperUndo;
  return type == BoosterType::Undo ? player.Undo : player.Shuffle;
}

int BoosterButton::Price(BoosterType type) {
  const auto& economy = RemoteConfigManager::Instance().CoinEconomyModel;
  if (type == BoosterType::SuperUndo) return economy.SuperUndoPrice;
  return type == BoosterType::Undo ? economy.UndoPrice : economy.ShufflePrice;
}

void BoosterButton::Build() {
  free = object().AddChild("free", {.at = {-8, 16}, .anchor = anchor::kBottomRight});
  remain = kit::Badge(*free, "remain", "", {});

  buy = kit::Picture(object(), "buy", "ui/tag", {{0, 2}, {112, 40}, anchor::kBottom}).object();
  Object& price = kit::Row(*buy, "price", {.at = {0, 1}, .size = {98, 36}}, 3);
  kit::Picture(price, "coinIcon", "icons/coin", {.size = {30, 30}});
  coin = kit::Caption(price, "coin", {.fontSize = 25});
}

void BoosterButton::Update() {
  // A fetch may change the price while the screen lives.
  coin->SetText(std::to_string(Price(type)));

  // The shown count starts at -1, so the first frame fills the badge even when the player owns 0.
  if (Owned(type) == count) return;
  count = Owned(type);
  free->SetActive(count > 0);
  buy->SetActive(count <= 0);
  remain->SetText(std::to_string(count));
}

}  // namespace pellora
