/*
 * Fills a flag and a name from a player's data, with one helper for both kinds of card. The
 * handles must be set before either setter is called.
 */
#include "level_screen/player_cards.h"

#include "foundation/extensions/resource_extension.h"

namespace pellora {
namespace {

void Show(const PlayerInfo& player, Image& flag, Text& name) {
  flag.sprite = ResourceExtension::GetFlag(player.country);
  name.SetText(player.name);
}

}  // namespace

void Profile::SetPlayer(const PlayerInfo& player) { Show(player, *flag, *name); }

void PvpPlayer::SetPlayerInfo(const PlayerInfo& player) { Show(player, *flag, *txtName); }

}  // namespace pellora
