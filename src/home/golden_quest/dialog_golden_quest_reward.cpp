/*
 * Walks an earned gift through its presentation. `OnEnable` starts `BringOutGift`, which flies the
 * gift from the quest's button to the dialog's middle and only then shows the claim button.
 * `Claim` sends it on to the top bar, flies the next step's gift to the quest's button, closes the
 * dialog and sets the quest up again. `go` is the one gift view in flight: `MakeGiftView` makes
 * it, and `Land` destroys it.
 */
#include "home/golden_quest/dialog_golden_quest_reward.h"

#include "foundation/constants.h"
#include "foundation/extensions/spiral_flight.h"
#include "home/golden_quest/golden_quest.h"
#include "home/golden_quest/golden_tile_quest_ui.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "level_screen/rewards/chest_reward.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/audio/audio_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"

namespace pellora {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kGiftDelay = 0.01f;
constexpr float kSizeOnBar = 0.5f;
constexpr float kSizeOnTopBar = 0.3f;

GoldenTileQuestUI& Quest() { return *HomePage::Instance->goldenTileQuest; }

}  // namespace

void DialogGoldenQuestReward::Awake() {
  animTime = RemoteConfigManager::Instance().AnimationTimeModel.animTimeGoldenTileReward;
  btnClaim->onClick.Subscribe(*this, [this] { StartRoutine(Claim()); });
}

void DialogGoldenQuestReward::OnEnable() {
  GameController::Instance->state = GameState::HomeGift;
  GUIManager::Instance->LendTopBar(object());
  btnClaim->SetActive(false);
  reward_effects::PopIn(heading_, 1, kFadeSeconds);
  reward_effects::FadeIn(skeleton, kFadeSeconds);
  skeleton->Play("Appear");
  skeleton->Queue("Idle", {.loop = true});
  StartRoutine(BringOutGift());
}

// Only `HomeGift` is turned back to `Lobby`, so a state that something else has set meanwhile
// survives.
void DialogGoldenQuestReward::OnDisable() {
  const auto& game = GameController::Instance;
  if (game && game->state == GameState::HomeGift) game->state = GameState::Lobby;
  skeleton->ClearTracks();
  skeleton->SetActive(false);
}

Routine DialogGoldenQuestReward::BringOutGift() {
  co_await Seconds(kGiftDelay);
  reward_effects::PlaySound(AudioManager::SFX_OPEN_CHEST);
  // Made at the button's place and at bar size just before the button is hidden, so the gift seems
  // to leave the bar itself.
  MakeGiftView(Quest().EarnedGift(), Quest().btnGift->object().WorldPosition(), kSizeOnBar);
  Quest().btnGift->SetActive(false);
  co_await Fly(VelkinExtension::DoCurve(go, initialGiftPos->WorldPosition(), angleStart, animTime),
               1);
  reward_effects::PopIn(btnClaim, 1, kFadeSeconds);
}

Routine DialogGoldenQuestReward::Claim() {
  // Hidden before the first wait, so that no second click starts another claim while the gift
  // flies.
  btnClaim->SetActive(false);
  skeleton->SetActive(false);
  heading_->SetActive(false);
  co_await SendGiftHome();
  co_await PlaceNextGift();

  // Closed first: setting the quest up lets the next presentation begin.
  GoldenTileQuestUI& quest = Quest();
  quest.btnGift->SetActive(true);
  SetActive(false);
  quest.Setup();
}

Routine DialogGoldenQuestReward::SendGiftHome() {
  GUIManager& ui = *GUIManager::Instance;
  const RewardInfo gift = go->rewardInfo;
  // The counter waits as long as the flight lasts, so it starts to rise when the gift lands. Other
  // gift types move no counter here.
  if (gift.type == GiftType::Diamond) ui.UpdateDiamond(gift.amount).SetDelay(animTime);
  if (gift.type == GiftType::Coin) ui.UpdateCoin(gift.amount).SetDelay(animTime);

  const Vec2 target = AppUtils::GetTargetPosition(gift.type);
  co_await Fly(tween::Move(go, target, animTime), kSizeOnTopBar);
  Land(target);
  ui.ReturnTopBar();
}

Routine DialogGoldenQuestReward::PlaceNextGift() {
  // The quest moved on when the tiles filled the step, so the current step is already the next
  // one.
  MakeGiftView(RewardInfo::From(golden_quest::CurrentStep()), initialGiftPos->WorldPosition(), 1);
  const Vec2 target = Quest().btnGift->object().WorldPosition();
  co_await Fly(tween::Move(go, target, animTime), kSizeOnBar);
  Land(target);
}

void DialogGoldenQuestReward::MakeGiftView(const RewardInfo& gift, Vec2 position, float size) {
  Object& view = object().Instantiate("go", rewardPref);
  view.SetWorldPosition(position);
  view.SetScale(size);
  go = view.Get<ChestReward>();
  go->SetRewardInfo(gift);
}

// The size follows a curve that peaks at 1.08 before it settles: on the way from 0.5 to 1 the view
// reaches 0.5 + 0.5 * 1.08 = 1.04.
Tween DialogGoldenQuestReward::Fly(const Tween& travel, float size) {
  return Sequence(*go)
      .Append(travel.SetEase(move))
      .Join(tween::Scale(go, size, animTime).SetEase(scale));
}

void DialogGoldenQuestReward::Land(Vec2 position) {
  reward_effects::Burst(GUIManager::Instance->EffectsLayer(), position);
  reward_effects::PlaySound(AudioManager::SFX_POP);
  go->object().Destroy();
}

}  // namespace pellora
