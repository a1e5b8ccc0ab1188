/*
 * Puts the lucky screen together in code and fills the handles that the rest of `LuckyWinGroup`
 * works through. `Build` goes from back to front: backdrop, tiles and board, banner, then the
 * header, the prize and the detail bubble. That order matters, since the tiles and the banner have
 * to come out from behind the header. The halo, the chest and the claim button are built once and
 * start hidden, so a prize is shown by switching them on.
 */
#include "foundation/constants.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/lucky/lucky_counter.h"
#include "home/lucky/lucky_touch_down.h"
#include "home/lucky/lucky_win_group.h"
#include "home/shop/localize_pricing.h"
#include "level_screen/play_wiring.h"
#include "puzzle/play/play_area.h"

namespace pellora {
namespace {

// Shared by the header and the banner's hook, so a new height moves both. The hook's offset of 24
// - 430 = -406 puts it 24 units above the header's lower edge.
constexpr float kHeaderHeight = 430;

}  // namespace

void LuckyWinGroup::Build() {
  Object& root = object();
  kit::Background(root, "background", "lucky/background");
  kit::Fireflies(root.AddChild("fireflies", {.at = {0, -200}}), {700, 800});

  // The tiles drop in from behind the header.
  tileLucky = LoadSprite("Tiles/lucky");
  // The play area starts 300 units below the top, so its first 130 units lie under the 430 high
  // header.
  levelController = WireToGame(
      BuildPlayArea(root.AddChild("playArea", Stretched({.top = 300})),
                    {.holderAnchor = {{0.5f, 0.42f}, {0.5f, 0.42f}}, .boardBottom = 250}));
  // A step may have several boards, and the first is brought in by `NewGame`.
  levelController->OnBoardChanged.Subscribe(*this, [this](int index, int) {
    if (index > 0) StartAnim();
  });

  // So does the banner.
  Object& hook =
      root.AddChild("bannerHook", {.at = {0, 24 - kHeaderHeight}, .anchor = anchor::kTop});
  tryAgain =
      kit::Picture(hook, "tryAgain", "lucky/sign", {.at = {0, TRY_AGAIN_Y}, .pivot = {0.5f, 1}})
          .object();
  kit::Title(*tryAgain, "text",
             {.text = "Try Again!",
              .at = {0, -26},
              .size = {400, 84},
              .fontSize = 60,
              .outline = palette::kWarn.lip});

  BuildHeader();
  BuildPrize();
  BuildDetail();
}

void LuckyWinGroup::BuildHeader() {
  Object& header =
      object().AddChild("header", {{}, {0, kHeaderHeight}, anchor::kAlongTop, {0.5f, 1}});
  kit::Picture(header, "curtain", "lucky/curtain", Stretched()).fit = Image::Fit::Stretch;
  kit::Ribbon(header, "title", "Lucky Chain", {{0, -70}, {480, 116}, anchor::kTop});
  kit::Counter(header, "clock", "icons/clock", {{10, -146}, {180, 46}, anchor::kTop})
      .object()
      .Add<LuckyCounter>();
  btnClose = kit::RoundButton(
      header, "btnClose",
      {.icon = "icons/close", .tone = Tone::Warn, .at = {302, -58}, .anchor = anchor::kTop});

  cardContainer = header.AddChild("cardContainer", {.at = {0, -286}, .anchor = anchor::kTop});
  kit::Picture(*cardContainer, "spotlight", "fx/glow", {.size = {380, 300}}).color =
      palette::kReward.light;
}

void LuckyWinGroup::BuildPrize() {
  Object& prize = object().AddChild("prize", {.at = {0, 240}});
  // The zoom scales the children too, so sizes below, such as the halo's 380, are those before
  // scaling.
  prize.SetScale(LuckyCard::kPrizeZoom);
  halo_ = kit::Halo(prize, "halo", {}, 380);
  // A child of the halo, so that switching the halo off takes the sparkle with it.
  kit::Sparkle(halo_->AddChild("sparkle"), {240, 240});
  rewardChest =
      prize.AddChild("rewardChest", {.size = LuckyCard::kChestSize}).Add<Rig>("rigs/chest");
  rewardChest->SetSkin(ChestType::FortuneChest);
  rewardItem = kit::Picture(prize, "rewardItem", "");

  chestRewards = object().AddChild("chestRewards", {.at = {0, -24}}).Add<RewardFanOut>();

  claim = kit::Button(object(), "claim", {.label = "Claim", .tone = Tone::Reward, .at = {0, -450}});
  claimText = kit::LabelOf(claim);
  // Sits beside `claimText` under the same parent inside the button, so hiding `claim` hides both.
  iapText = kit::Title(*claimText->object().Parent(), "iapText", {.outline = palette::kReward.lip})
                .object()
                .Add<LocalizePricing>();

  halo_->SetActive(false);
  rewardChest->SetActive(false);
  claim->SetActive(false);
}

void LuckyWinGroup::BuildDetail() {
  detail = object().AddChild("detail", Stretched());
  detail->Add<TouchArea>();
  detail->Add<LuckyTouchDown>(*this);

  Object& bubble =
      kit::Picture(*detail, "bubble", "ui/bubble", {{0, -486}, {690, 190}, anchor::kTop}).object();
  Object& row = kit::Row(bubble, "contents", {.at = {0, 6}, .size = {640, 150}}, 2);
  // Gift types serve as indices here: type 2 first adds `plus[1]`, then `detailItems[2]` with the
  // icon "rewards/gift_type_2". There is one plus fewer than there are slots, and reordering the
  // enum would change which picture a type gets.
  for (int type = 0; type <= GiftType::Diamond; ++type) {
    if (type > 0) {
      plus.emplace_back(kit::Caption(row, "plus", {.text = "+", .fontSize = 44}).object());
    }
    Object& slot = row.AddChild("detailItem" + std::to_string(type), {.size = {110, 140}});
    kit::Picture(slot, "icon", "rewards/gift_type_" + std::to_string(type),
                 {.at = {0, 20}, .size = {92, 92}});
    kit::Caption(slot, "amount", {.at = {0, -48}, .size = {110, 44}});
    detailItems.emplace_back(slot);
  }
}

}  // namespace pellora
