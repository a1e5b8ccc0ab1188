#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/player_info.h"

namespace pellora {

/// A player's flag and name over the board of a match. Its owner makes both graphics.
class Profile : public Component {
 public:
  Handle<Image> flag;
  Handle<Text> name;

  void SetPlayer(const PlayerInfo& player);
};

/// The same on a card of the search for an opponent.
class PvpPlayer : public Component {
 public:
  Handle<Image> flag;
  Handle<Text> txtName;

  void SetPlayerInfo(const PlayerInfo& player);
};

}  // namespace pellora
