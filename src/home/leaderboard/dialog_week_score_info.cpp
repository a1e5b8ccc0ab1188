/*
 * Explains the weekly race as a page of three steps that pop up one after another. Build places
 * every part, OnEnable shrinks the steps, arrows and closing prompt to nothing and starts a
 * sequence that grows them in reading order, and Awake makes a tap close the page. The sequence is
 * kept in sequence_ so that reopening the page can stop the last run first.
 */
#include "home/leaderboard/dialog_week_score_info.h"

#include "engine/rig/rig.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

/// A glow with a line of text under it, for a picture to stand in.
Object& AddStep(Object& parent, std::string name, Vec2 at, const std::string& text) {
  Object& step = parent.AddChild(std::move(name), {.at = at});
  kit::Halo(step, "halo", {0, 20}, 300);
  kit::Title(step, "text", {.text = text, .at = {0, -112}, .size = {440, 52}, .fontSize = 36});
  return step;
}

void AddChest(Object& step, const char* skin, Vec2 at, float size) {
  // Keeps the chest's width at 1.1 times its height: size 120 gives 132 by 120, and 170 gives 187
  // by 170.
  step.AddChild("chest", {at, Vec2{1.1f, 1} * size}).Add<Rig>("rigs/chest").SetSkin(skin);
}

}  // namespace

void DialogWeekScoreInfo::Build() {
  Object& page = object().AddChild("content", Stretched());
  UseFrame(page, nullptr);
  object().Get<Image>()->color = palette::kNavy;

  title = kit::Ribbon(page, "title", "Weekly Race", {.at = {0, 530}, .size = {560, 120}})
              .object()
              .Parent();
  title->SetScale(0);

  tut1 = AddStep(page, "tut1", {-120, 320}, "Win levels in a row");
  kit::Picture(*tut1, "picture", "leaderboard/info_streak", {.at = {0, 20}});
  arrow1 = kit::Picture(page, "arrow1", "leaderboard/arrow_right", {.at = {180, 250}}).object();

  tut2 = AddStep(page, "tut2", {120, 10}, "Climb the weekly board");
  kit::Picture(*tut2, "picture", "leaderboard/info_board", {.at = {0, 24}});
  arrow2 = kit::Picture(page, "arrow2", "leaderboard/arrow_left", {.at = {-200, -70}}).object();

  tut3 = AddStep(page, "tut3", {-110, -300}, "The top 50 win a chest!");
  AddChest(*tut3, "Chest2", {-118, -8}, 120);
  AddChest(*tut3, "Chest3", {118, -8}, 120);
  AddChest(*tut3, "Chest1", {0, 8}, 170);

  txtTapToContinue =
      kit::Title(page, "txtTapToContinue",
                 {.text = "Tap to continue", .at = {0, -550}, .color = palette::kReward.light})
          .object();
  // Covers the whole page, but stays at scale 0 until the sequence's last step, so a tap cannot
  // close the page before the steps have been shown.
  btnTap = page.AddChild("btnTap", Stretched());
  btnTap->Add<TouchArea>();
  btnTap->Add<Button>();
}

void DialogWeekScoreInfo::Awake() {
  BaseDialog::Awake();
  btnTap->Get<Button>()->onClick.Subscribe(*this, [this] { SetActive(false); });
}

void DialogWeekScoreInfo::OnEnable() {
  Rewind();
  const auto grow = [this](ObjectRef part, float to, float share) {
    return tween::Scale(part, to, animationTime * share).SetEase(ease);
  };
  // The steps take 0.5, 1, 0.5, 1, 0.5, 1 and 1 times animationTime, 5.5 in all; Join runs the tap
  // area's growth alongside the prompt's and adds nothing.
  sequence_ = Sequence(*this);
  sequence_.Append(grow(title, 1, 0.5f))
      .Append(grow(tut1, scale, 1))
      .Append(grow(arrow1, scale, 0.5f))
      .Append(grow(tut2, scale, 1))
      .Append(grow(arrow2, scale, 0.5f))
      .Append(grow(tut3, scale, 1))
      .Append(grow(txtTapToContinue, 1, 1))
      .Join(grow(btnTap, 1, 1));
}

void DialogWeekScoreInfo::Rewind() {
  sequence_.Kill();
  for (const auto& part : {tut1, tut2, tut3, txtTapToContinue, btnTap, arrow1, arrow2}) {
    part->SetScale(0);
  }
}

}  // namespace pellora
