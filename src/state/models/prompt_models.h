#pragma once

#include <string>
#include <vector>

#include "state/models/model.h"

namespace pellora::Velkin::Model {

struct RateUsModel {
  bool enabled = false;
  int firstLevelToShow = 0;
  int durationInSecond = 0;  ///< Between two showings.
  int maxShowCount = 0;

  void Members(JsonMembers& json);
};

struct LeaderboardDataModel {
  bool enabled = false;
  int firstLevelToShow = 0;

  void Members(JsonMembers& json);
};

/// Coins for sharing the game and for inviting friends.
struct ShareFBModel {
  bool enabled = false;
  int firstLevelToShow = 0;
  int maxPerDay = 0;
  int coinPerShare = 0;

  void Members(JsonMembers& json);
};

struct ForceUpdateModel {
  bool enabled = false;
  bool isForceUpdate = false;  ///< The prompt cannot be dismissed.
  int version = 0;             ///< Anything older is prompted.

  void Members(JsonMembers& json);
};

/// One kind of local notification.
struct PushNotificationModel {
  int channelId = 0;  ///< A `NotificationId`, or any other number for fixed hours.
  std::string channelName;
  std::string title;
  std::string text;            ///< A localization term.
  std::vector<int> schedules;  ///< Hours of the local day.

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
