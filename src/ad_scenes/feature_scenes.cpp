/*
 * Drives pieces of the game from small scenes. Two of them run endless routines that show
 * something, wait for a condition on it to come true, and go on to the next round. The chest
 * instead moves from one animation to another by the rig's completion event, and the lucky chain
 * only needs building.
 */
#include "ad_scenes/feature_scenes.h"

#include "engine/text/localization.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/lucky/lucky_win_group.h"
#include "level_screen/level_gui.h"
#include "level_screen/match/dialog_pvp_complete.h"
#include "level_screen/theme_cycle.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr int kFilmingCoins = 10000;

struct Scores {
  int user;
  int bot;
};

// With the user first: a win by 9, a loss by 12 and a draw.
constexpr Scores kSampleScores[] = {{42, 33}, {27, 39}, {36, 36}};

}  // namespace

void NewScene::BuildContent() {
  still_ = kit::Background(object(), "still", "Bg/bg_0");
  levelGui = AddScreen<LevelGui>("LevelGui");
  levelGui->SetActive(false);
}

Routine NewScene::PlayLevels() {
  still_->sprite = SelectedTheme();
  co_await Seconds(kStillSeconds);
  // Set once before the loop, so this routine does not top the coins up between levels.
  PlayerPref::Instance().Coin = kFilmingCoins;
  still_->SetActive(false);
  levelGui->SetActive(true);

  // Awaited again on every round, so NewGame has to clear the last result first; otherwise the
  // wait would end at once.
  const Until ended([this] { return levelGui->gameCompleted || levelGui->IsLost(); });
  while (true) {
    levelGui->NewGame(/*startAnim=*/true);
    co_await ended;
    co_await Seconds(kStillSeconds);
  }
}

void GameScene::BuildContent() {
  Object& root = object();
  kit::Background(root, "background", "promo/stage");
  kit::Halo(root, "halo", {0, 80}, 720);
  kit::Sparkle(root.AddChild("sparkle", {.at = {0, 100}}), {520, 520});
  skeleton = root.AddChild("skeleton", {{0, 40}, {440, 400}}).Add<Rig>("rigs/chest");
  btnRun = kit::Button(root, "btnRun", {.label = "Open", .tone = Tone::Reward, .at = {0, -450}});
}

void GameScene::Start() {
  skeleton->Completed.Subscribe(*this, [this](const std::string& animation) {
    // "Active" leads to "Open" and that to "OpenIdle", after which nothing more is started here.
    const char* const next = animation == "Active" ? "Open"
                             : animation == "Open" ? "OpenIdle"
                                                   : nullptr;
    if (!next) return;
    skeleton->ClearTracks();
    skeleton->Play(next);
  });
  btnRun->onClick.Subscribe(*this, [this] { skeleton->Play("Active"); });
}

void LuckyWinScene::BuildContent() {
  luckyWinGroup = AddScreen<LuckyWinGroup>("LuckyWinGroup");
  // There is nothing behind the chain to return to.
  luckyWinGroup->object().Find("btnClose")->SetActive(false);
}

void SampleScene::BuildContent() {
  kit::Background(object(), "background", "Bg/bg_0");
  dlgPvpComplete = AddScreen<DialogPvpComplete>("DialogPvpComplete");
  dlgPvpComplete->SetActive(false);
}

Routine SampleScene::ShowResults() {
  // Made once, so the user keeps one country through all the rounds, while each result draws a new
  // opponent.
  const PlayerInfo user(Localize("You"), PlayerInfo::Random().country);
  // The dialog counts as closed when it is inactive, as it is after BuildContent, so Show must
  // come before the wait.
  const Until closed([this] { return !dlgPvpComplete->object().ActiveSelf(); });
  while (true) {
    for (const Scores& scores : kSampleScores) {
      co_await Seconds(kStillSeconds);
      dlgPvpComplete->Show(user, PlayerInfo::Random(), scores.user, scores.bot);
      co_await closed;
    }
  }
}

}  // namespace pellora
