/*
 * Shows sheets, house ad cards and the banner above the game, each on a root object of its own
 * that outlives a change of scene. `Put` makes that object. A sheet asked for while the cloud is
 * showing waits in an `AfterCloud`, which then runs the same action that would have shown it at
 * once. Since these objects can outlast whoever asked for them, sheets and cards are tied to an
 * owner.
 */
#include "state/overlay/game_overlay.h"

#include "engine/scene/stage.h"
#include "foundation/dialog/base_dialog.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/cloud.h"
#include "state/overlay/house_ad_views.h"

namespace pellora {
namespace {

constexpr int kBannerOrder = 5;
constexpr int kCoverOrder = 20;

/// Answers at the tap, and removes itself once it has popped out.
class SheetDialog final : public DialogBase {
 public:
  SheetDialog(Sheet sheet, Lifetime owner, std::function<void(bool)> answered)
      : sheet_(std::move(sheet)), owner_(std::move(owner)), answered_(std::move(answered)) {}

 private:
  void Build() override {
    Object& panel = BuildFrame({.title = sheet_.title, .size = {600, 620}, .closable = false});
    kit::Halo(panel, "halo", {0, 140}, 260);
    kit::Picture(panel, "picture", sheet_.picture, {.at = {0, 140}, .size = {140, 140}});
    kit::Body(panel, "text", {.text = sheet_.text, .at = {0, -30}, .size = {500, 160}});
    // Without a cancel label there is one centred button, and confirming is the player's only way
    // out: the frame has no close button and a touch outside does nothing.
    if (sheet_.cancelLabel.empty()) {
      AddAnswer(panel, true, {.label = sheet_.confirmLabel, .at = {0, -195}});
      return;
    }
    AddAnswer(
        panel, false,
        {.label = sheet_.cancelLabel, .tone = Tone::Warn, .at = {-130, -195}, .size = {244, 104}});
    AddAnswer(panel, true, {.label = sheet_.confirmLabel, .at = {130, -195}, .size = {244, 104}});
  }

  void AddAnswer(Object& panel, bool confirms, const kit::ButtonOptions& looks) {
    kit::Button(panel, confirms ? "btnConfirm" : "btnCancel", looks)
        .onClick.Subscribe(*this, [this, confirms] {
          Hide();
          // The callback may use the owner, so it is not called once the owner has gone.
          if (owner_.Alive()) answered_(confirms);
        });
  }

  bool ClosesOnTouchOutside() const override { return false; }
  void OnDisable() override { object().Destroy(); }

  void Update() override {
    // A sheet whose owner has ended closes without an answer, as nobody is left to receive it.
    if (IsShowing() && !owner_.Alive()) Hide();
  }

  Sheet sheet_;
  Lifetime owner_;
  std::function<void(bool)> answered_;
};

bool CloudIsShowing() { return Cloud::Instance && Cloud::Instance->IsShowing(); }

/// Runs its action in the frame in which the cloud has gone, and removes its object.
class AfterCloud final : public Component {
 public:
  explicit AfterCloud(Action action) : action_(std::move(action)) {}

 private:
  void LateUpdate() override {
    if (CloudIsShowing()) return;
    // The action runs first, while the component that holds it still exists.
    action_();
    object().Destroy();
  }

  Action action_;
};

// The root is stretched before `build` runs, so the content is laid out in the full area.
Object& Put(std::string name, int order, const Template& build) {
  Object& object = Stage::Current().Scene().Instantiate(std::move(name), [&](Object& root) {
    root.Place(Stretched());
    build(root);
  });
  object.KeepAcrossScenes(order);
  return object;
}

}  // namespace

void GameOverlay::ShowSheet(const Sheet& sheet, const Tracked& owner,
                            std::function<void(bool)> answered) {
  // Holds copies of the sheet and the callback, and a `Lifetime` in place of the owner, because
  // `AfterCloud` may run this many frames later, when the references passed in are no longer
  // valid.
  const auto show = [sheet, alive = owner.GetLifetime(), answered = std::move(answered)] {
    Put(sheet.name, kCoverOrder,
        [&](Object& root) { root.Add<SheetDialog>(sheet, alive, answered); });
  };
  if (!CloudIsShowing()) return show();
  Put("WaitingSheet", kCoverOrder, [&](Object& root) { root.Add<AfterCloud>(show); });
}

// Unlike a sheet, a card does not wait for the cloud.
void GameOverlay::ShowCard(const AdCard& card, const Tracked& owner,
                           std::function<void(bool)> ended) {
  Put("HouseAdCard", kCoverOrder,
      [&](Object& root) { root.Add<HouseAdCard>(card).OnEnded.Subscribe(owner, ended); });
}

void GameOverlay::ShowBanner(int campaign, BannerSize size, AdPosition position) {
  // The old banner has to go before `banner_` is overwritten. Otherwise nothing here could remove
  // it, and it would stay on screen through every scene.
  HideBanner();
  banner_ = Put("HouseBanner", kBannerOrder,
                [&](Object& root) { BuildHouseBanner(root, campaign, size, position); });
}

void GameOverlay::HideBanner() {
  if (banner_) banner_->Destroy();
}

}  // namespace pellora
