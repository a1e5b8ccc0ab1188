#pragma once

#include "platform/engine_names.h"

/// Values that all parts of the game share. Most are also spoken by the server, the saved state or
/// remote configuration, so they are plain numbers and never change.
namespace pellora::Constant {

struct Config {
  static constexpr bool RELEASE = true;
  static constexpr bool RECORDING = false;
  static constexpr bool SHOW_DEBUG = false;
  static constexpr int VERSION = 74;
  static constexpr int PLATFORM = 4;
  static constexpr const char* BUNDLE_ID = "velkin.pellora.app";
  static constexpr const char* STORE_URL = "market://details?id=velkin.pellora.app";
  static constexpr const char* EMAIL_SUBJECT = "Pellora";

  // The addresses belong to the installation, and come from its settings.
  static const char* EMAIL_SUPPORT();
  static const char* PRIVACY_POLICY();
  static const char* SHARE_APP_LINK();
  static const char* SUPPORT_GROUP_TELEGRAM();
};

/// Item ids in the server's resource messages.
struct ItemTypes {
  static constexpr int ITEM_COIN = 1;
  static constexpr int ITEM_GEM = 2;
  static constexpr int ITEM_SHUFFLE = 3;
  static constexpr int ITEM_UNDO = 4;
  static constexpr int ITEM_SUPER_UNDO = 5;
  static constexpr int ITEM_LEVEL = 6;
  static constexpr int ITEM_LIFE = 7;
  static constexpr int ITEM_MAP_INDEX = 8;
};

struct SceneIndex {
  static constexpr int Splash = 0;
  static constexpr int Home = 1;
};

/// The pages of the home screen, counted from 1.
struct PageIndex {
  static constexpr int Decor = 1;
  static constexpr int Home = 2;
  static constexpr int Daily = 3;
  static constexpr int Collection = 4;
};

/// Kinds of reward.
struct GiftType {
  static constexpr int Undo = 0;
  static constexpr int Shuffle = 1;
  static constexpr int InfinityLive = 2;  ///< Its amount is in seconds.
  static constexpr int SuperUndo = 3;
  static constexpr int Coin = 4;
  static constexpr int Diamond = 5;
  static constexpr int Golden = 6;
};

/// What the player does to the items of a building.
struct BuildType {
  static constexpr int Build = 0;
  static constexpr int Paint = 1;
};

/// Ad placements. Rewarded ads and interstitials are numbered separately.
struct AdsType {
  static constexpr int UNLOCK_DAILY = 0;
  static constexpr int REWARD_X3 = 1;
  static constexpr int REWARD_PLAY_ON = 2;
  static constexpr int REWARD_FREE_LIFE = 3;
  static constexpr int REWARD_SHUFFLE = 4;
  static constexpr int REWARD_WIN_STREAK = 5;
  static constexpr int REWARD_X3_NO_THANK = 6;
  static constexpr int REWARD_INTER_X3 = 7;

  static constexpr int INTER_HOME = 0;
  static constexpr int INTER_CONTINUE = 1;
  static constexpr int DIALOG_GIVE_UP_QUIT = 2;
  static constexpr int DIALOG_GIVE_UP_RESTART = 3;
  static constexpr int DIALOG_QUIT_QUIT = 4;
  static constexpr int DIALOG_PVP_CONTINUE = 5;
  static constexpr int INTER_PLAY_START = 6;
  static constexpr int INTER_PLAY_START_CLOUD_OPEN = 7;
};

struct Message {
  static constexpr const char* FEATURE_MAINTAINANCE = "Feature maintenance";
};

/// Notifications with a plan of their own. Any other id fires at fixed hours of the day.
struct NotificationId {
  static constexpr int LIFE = 0;
  static constexpr int SALE = 1;
};

/// Skins of the chest rig.
struct ChestType {
  static constexpr const char* LevelChest = "Chest1";
  static constexpr const char* JourneyChest = "Chest2";
  static constexpr const char* FortuneChest = "Chest3";
};

}  // namespace pellora::Constant

namespace pellora {
using Constant::AdsType;
using Constant::BuildType;
using Constant::ChestType;
using Constant::Config;
using Constant::GiftType;
using Constant::ItemTypes;
using Constant::NotificationId;
using Constant::PageIndex;
using Constant::SceneIndex;
}  // namespace pellora
