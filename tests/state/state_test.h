#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "platform/analytics/analytics_service.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"
#include "state/storage_services.h"
#include "state/ui_owner.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace pellora {

class RecordedAnalytics : public AnalyticsService {
 public:
  void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string& name, const std::string& value) override {
    properties[name] = value;
  }

  std::map<std::string, std::string> properties;
};

/// Remembers what it was last told to show.
class RecordedUi : public UiOwner, private Tracked {
 public:
  RecordedUi() { BecomeUiOwner(*this); }

  void ChangeImageHeart() override {}
  void UpdateLifeClock(std::int64_t milliseconds) override { lifeClock = milliseconds; }
  void FullLife() override { lifeClock = 0; }
  Tween UpdateCoin(int val, float) override {
    coins = val;
    return {};
  }
  Tween UpdateDiamond(int val) override {
    diamonds = val;
    return {};
  }
  Vec2 PositionOf(RewardTarget target) const override { return {static_cast<float>(target), 1}; }
  void ShowToast(const std::string& message) override { toast = message; }
  void ShowReward(const std::vector<RewardInfo>& rewardInfos) override { rewards = rewardInfos; }
  void ShowDialogMail(bool isShow) override { mailOpen = isShow; }
  void HideBtnMail() override { mailButton = false; }

  std::int64_t lifeClock = -1;  ///< 0 for full lives.
  int coins = 0;
  int diamonds = 0;
  std::string toast;
  std::vector<RewardInfo> rewards;
  bool mailOpen = true;
  bool mailButton = true;
};

/// The storage services and an empty stage, on a data folder of their own and a clock that stands
/// at noon UTC on 10 March 2027.
class StateTest : public testing::Test {
 protected:
  static constexpr std::int64_t kNoon = 1'804'680'000'000;
  static constexpr float kFrame = 1.0f / 60;

  StateTest() { Launch(); }

  /// Quits first if need be. The folder stays as it is.
  void Launch(StorageOptions options = {}) {
    Quit();
    log::Reset();
    context_ = std::make_unique<Context>();
    context_->Provide<SeedSource>(1u);
    WallClock().Set(kNoon);
    WallClock().SetUtcOffset(0);
    analytics = &context_->Provide<AnalyticsService, RecordedAnalytics>();
    ProvideStorageServices(*context_, folder.Path(), options);
    stage_ = std::make_unique<Stage>();
  }

  void Quit() {
    stage_.reset();
    context_.reset();
  }

  /// Runs frames, and moves the wall clock only as far as it is told to.
  void Step(int frames = 1, std::int64_t millisecondsLater = 0) {
    WallClock().Advance(millisecondsLater);
    for (; frames > 0; --frames) {
      MainThread().WaitForBackground();
      stage_->Step(kFrame);
      Sounds().Advance(kFrame);
    }
  }

  /// Adds a manager on an object of its own, created by the time this returns.
  template <class Manager>
  Manager& Create() {
    Object& made = stage_->Scene().Instantiate("Manager", [](Object& it) { it.Add<Manager>(); });
    return *made.Get<Manager>();
  }

  static PlayerPref& Player() { return PlayerPref::Instance(); }
  static RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

  support::TempFolder folder;
  RecordedAnalytics* analytics = nullptr;

 private:
  std::unique_ptr<Context> context_;
  std::unique_ptr<Stage> stage_;
};

}  // namespace pellora
