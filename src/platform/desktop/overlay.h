#pragma once

#include <string>

#include "engine/core/event.h"
#include "platform/ads/ads_service.h"

namespace pellora {

/// A short question, or a notice when it has no `cancelLabel`.
struct Sheet {
  std::string name;  ///< Of its root object.
  std::string title;
  std::string picture;  ///< A sprite's path.
  std::string text;
  std::string confirmLabel;
  std::string cancelLabel;
};

/// A full-screen ad.
struct AdCard {
  int campaign = 0;  ///< Counts up, so that one card is not like the last.
  float seconds = 0;
  bool rewarded = false;
};

/// Draws, over the game and in its style, what a phone's ads and social services draw themselves.
class Overlay {
 public:
  virtual ~Overlay() = default;

  /// `answered` learns whether the player confirmed. The sheet goes away with its `owner`.
  virtual void ShowSheet(const Sheet& sheet, const Tracked& owner,
                         std::function<void(bool)> answered) = 0;

  /// The card goes when its time is up or the player closes it; `ended` learns whether it ran out.
  virtual void ShowCard(const AdCard& card, const Tracked& owner,
                        std::function<void(bool)> ended) = 0;

  /// In place of any that is showing.
  virtual void ShowBanner(int campaign, BannerSize size, AdPosition position) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace pellora
