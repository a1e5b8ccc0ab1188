/*
 * Runs the shared widgets on a test stage, moving time on with Wait and touching fixed points, and
 * checks what is drawn, shown or left behind. Gallery puts the kit's pieces into one dialog, which
 * serves both the colour test and the test of closing and pressing. The other tests build only
 * what they need and cover singletons, pools, the cloud, tweens and sprite lookup. Many checks
 * fall in the middle of an animation, so the waits depend on the durations of the widgets.
 */
#include "engine/core/resources.h"
#include "engine/gfx/texture.h"
#include "engine/window/window.h"
#include "foundation/dialog/base_dialog.h"
#include "foundation/extensions/image_crossfade.h"
#include "foundation/extensions/resource_extension.h"
#include "foundation/extensions/spiral_flight.h"
#include "foundation/extensions/tween_extension.h"
#include "foundation/json_helper.h"
#include "foundation/kit/kit.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/pool_particle.h"
#include "foundation/singleton_persistent.h"
#include "foundation/texture_utils.h"
#include "foundation/widgets/btn_tab_collection.h"
#include "foundation/widgets/cloud.h"
#include "foundation/widgets/coin_anim.h"
#include "foundation/widgets/progress_bar.h"
#include "foundation/widgets/toast.h"
#include "support/logged.h"
#include "support/stage_test.h"
#include "support/temp_folder.h"

namespace pellora {
namespace {

using support::IsAt;
using Widgets = support::StageTest;

/// One of everything in the kit.
class Gallery : public BaseDialog<Gallery> {
 public:
  Handle<Button> refill;
  Handle<ProgressBar> bar;

 protected:
  // The tests sample and tap these places by coordinate, so moving a piece means changing them
  // too. The panel is 620 wide and reaches x = -310, which puts -350 outside it and -260 on bare
  // paper.
  void Build() override {
    Object& panel = BuildFrame({.title = "More Lives?", .size = {620, 1040}});
    kit::Halo(panel, "halo", {0, 330}, 330);
    kit::Picture(panel, "heart", "icons/heart", {.at = {0, 330}, .size = {160, 160}});
    kit::Badge(panel, "badge", "12", {70, 280});
    kit::Body(panel, "hint",
              {.text = "You will lose collected golden tiles!", .at = {0, 200}, .size = {400, 84}});
    bar = kit::Bar(panel, "bar", {.at = {0, 120}, .size = {440, 36}});
    kit::Tab(panel, "left", "World", {.at = {-110, 50}, .size = {210, 80}}).SetSelected(true);
    kit::Tab(panel, "right", "Friends", {.at = {110, 50}, .size = {210, 80}});
    kit::Counter(panel, "coins", "icons/coin", {.at = {-140, -45}, .size = {170, 56}})
        .SetText("1250");
    kit::Tag(panel, "clock", "2d 4h", {.at = {40, -45}, .size = {120, 40}});
    kit::SquareButton(panel, "settings", {.icon = "icons/gear", .at = {190, -45}});
    refill =
        kit::Button(panel, "refill",
                    {.label = "Refill", .icon = "icons/coin", .amount = "300", .at = {0, -160}});
    kit::Button(panel, "quit",
                {.label = "Far too long a label", .tone = Tone::Warn, .at = {0, -280}});
    kit::Ribbon(panel, "ribbon", "Shop", {.at = {0, -410}, .size = {460, 120}});
  }
};

TEST_F(Widgets, TheKitIsDrawnInItsColours) {
  Gallery& gallery = Gallery::Instance();
  // 12 of 20 fills 0.6 of the 440-wide bar, from x = -220 to 44. The colour checks rely on this:
  // -150 lies in the filled part and 150 in the empty one.
  gallery.bar->SetTotalAmount(20);
  gallery.bar->SetCurrentAmount(12);
  gallery.SetActive(true);
  Wait(0.5f);
  DrawList frame;
  stage.Draw(frame);
  const auto picture = Window({.size = Vec2{720, 1280}, .offscreen = true}).Capture(frame);
  // The picture is written to disk only if this variable names a folder; the colour checks run
  // either way.
  if (const char* folder = std::getenv("PELLORA_SHOTS")) {
    picture->SavePng(std::string(folder) + "/kit.png");
  }

  // Takes a point in canvas coordinates, as used in Build, and converts it to a pixel of the
  // captured frame.
  const auto colorAt = [&](Vec2 point) {
    const Vec2 pixel = stage.canvas.ToScreen(point);
    return picture->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  EXPECT_NEAR(colorAt({-260, -200}).b, palette::kPaper.b, 0.03);
  EXPECT_GT(colorAt({-170, -160}).g, colorAt({-170, -160}).r + 0.2);
  EXPECT_GT(colorAt({-150, 120}).r, colorAt({150, 120}).r + 0.3);
  EXPECT_EQ(log::Count(log::Level::Error), 0);
}

TEST_F(Widgets, ADialogClosesByItsButtonOrATouchOutsideAndIsDeafMeanwhile) {
  Gallery& dialog = Gallery::Instance();
  int refills = 0;
  dialog.refill->onClick.Subscribe(dialog, [&] { ++refills; });
  const Image& backdrop = *dialog.object().Get<Image>();

  for (const bool byButton : {true, false}) {
    dialog.SetActive(true);
    Wait(0.4f);
    // A touch on the panel that hits no button must not count as a touch outside.
    Tap({-260, 0});
    ASSERT_TRUE(dialog.IsShowing());

    Tap(byButton ? dialog.object().Find("btnClose")->WorldPosition() : Vec2{-350, 0});
    EXPECT_FALSE(dialog.IsShowing());
    // The two ways of closing differ here: the button switches the backdrop off at once, while a
    // touch outside leaves it on during the closing animation.
    EXPECT_EQ(backdrop.Enabled(), !byButton);
    // The dialog is still active while it animates away, so this tap could reach the button. The
    // refill count, checked after the loop, must stay zero.
    Tap(dialog.refill->object().WorldPosition());
    EXPECT_TRUE(dialog.object().ActiveSelf());
    Wait(0.3f);
    EXPECT_FALSE(dialog.object().ActiveSelf());
  }
  EXPECT_EQ(refills, 0);

  dialog.SetActive(true);
  Wait(0.4f);
  Press({0, -160});
  Wait(0.3f);
  // A held button grows to 1.2 and returns to 1 after release. The press and release together
  // count as one click, the only one in this test.
  EXPECT_THAT(dialog.refill->object().scale, IsAt(1.2, 1.2));
  Release({0, -160});
  Wait(0.3f);
  EXPECT_THAT(dialog.refill->object().scale, IsAt(1, 1));
  EXPECT_EQ(refills, 1);
}

TEST_F(Widgets, OnlyTheFirstPersistentSingletonStays) {
  struct Only : SingletonPersistent<Only> {};
  const Handle<Only> first = Scene().AddChild("first").Add<Only>();
  const Handle<Only> second = Scene().AddChild("second").Add<Only>();
  stage.RegisterScene("Next", [](Object&) {});
  // The load of another scene shows what persists: the first singleton lives on and is still the
  // instance, while the handle to the second has become empty.
  stage.LoadScene(0);
  Step();
  EXPECT_TRUE(first);
  EXPECT_EQ(first, Only::Instance());
  EXPECT_FALSE(second);
}

TEST_F(Widgets, APoolReusesItsOldestCopyAndNeverQueuesOneTwice) {
  auto& pool = Scene().AddChild("pool").Add<PoolCoinAnim>(
      "Coin", [](Object& coin) { coin.Add<CoinAnim>(); }, 2);
  // A pool without a template must log the problem once instead of failing on start.
  Scene().AddChild("empty").Add<PoolCoinAnim>("Coin", nullptr);
  Step();
  EXPECT_EQ(support::TimesLogged("empty (pellora::PoolCoinAnim) has no template"), 1);

  CoinAnim& first = pool.Obtain(&Scene(), true);
  pool.Free(first);
  // Freeing the same copy twice must queue it once. The next Obtain gives the other copy, which
  // has waited longer, and the one after it gives `first`. The third must be a new copy; had
  // `first` been queued twice, it would be handed out again while in use.
  pool.Free(first);
  EXPECT_NE(&pool.Obtain(nullptr, true), &first);
  EXPECT_EQ(&pool.Obtain(nullptr, false), &first);
  // Obtaining with a null parent leaves the copy under the parent it was given before.
  EXPECT_EQ(first.object().Parent(), &Scene());
  CoinAnim& third = pool.Obtain(nullptr, true);
  EXPECT_NE(&third, &first);
  EXPECT_EQ(third.object().name, "Coin");
  pool.FreeAll();
  EXPECT_FALSE(third.object().ActiveSelf());
}

TEST_F(Widgets, EffectsAndToastsReturnToTheirPoolsByThemselves) {
  auto& pools = Scene().AddChild("pools").Add<PoolManager>();
  auto& toasts = Scene().AddChild("toasts", Stretched()).Add<PoolToast>();
  Step();
  pools.poolFxGoldCollect->PlayAt(Scene(), {10, 20});
  toasts.Show("Cancelled");
  Wait(0.6f);
  ASSERT_TRUE(stage.Find("FxGoldCollect"));
  // The toast hangs from the top edge at 640, with a gap of 50 and half its height of 88, so its
  // centre is at 640 - 50 - 44 = 546.
  EXPECT_THAT(stage.Find("Toast")->WorldPosition(), IsAt(0, 640 - 50 - 44));
  EXPECT_THAT(stage.Find("Toast")->Size(), IsAt(600, 88));
  Wait(1.3f);
  EXPECT_FALSE(stage.Find("FxGoldCollect"));
  EXPECT_FALSE(stage.Find("Toast"));
}

TEST_F(Widgets, TheCloudBlocksTouchesAndRunsOnlyItsNewestActions) {
  std::string story;
  kit::Button(Scene(), "play", {}).onClick.Subscribe(Scene(), [&] { story += "tap "; });
  auto& cloud = Scene().AddChild("Cloud", Stretched()).Add<Cloud>();
  Step();
  // The second Show comes before these actions have run and replaces both of them, so "old" must
  // never enter the story.
  cloud.Show(
      Scene(), [&] { story += "old "; }, [&] { story += "old "; });
  // The button lies under the cloud, so this tap must be swallowed. The same tap counts once the
  // cloud has opened.
  Tap({0, 0});
  cloud.Show(
      Scene(), [&] { story += "load "; }, [&] { story += "done "; });
  Wait(1.2f);
  EXPECT_EQ(story, "load ");
  Wait(0.5f);
  Tap({0, 0});
  EXPECT_EQ(story, "load done tap ");

  // The owner is a temporary that is gone by the end of this statement. Its action must be
  // dropped, but the cloud still has to open again or it would block touches for good.
  cloud.Show(Tracked(), [&] { story = "orphan"; });
  Wait(2);
  EXPECT_NE(story, "orphan");
  EXPECT_FALSE(cloud.IsShowing());
}

TEST_F(Widgets, ABarCountsOnFromAnAmountThatIsStillFilling) {
  ProgressBar& bar = kit::Bar(Scene(), "bar", {});
  bar.SetTotalAmount(8);
  Step();
  bar.UpdateProgress(1);
  // The second amount adds to the target of the first, not to the 0 still on display: 1 + 5 = 6 of
  // 8, a fill of 0.75.
  bar.UpdateProgress(5);
  EXPECT_EQ(bar.txtProgress->GetText(), "0/8");
  Wait(bar.animationTime);
  EXPECT_EQ(bar.txtProgress->GetText(), "6/8");
  EXPECT_EQ(bar.progress->fillAmount, 0.75f);
}

TEST_F(Widgets, FadesReachWhatTheyAreAskedTo) {
  Text& parent = kit::Title(Scene(), "parent", {});
  Text& child = kit::Title(parent.object(), "child", {});
  // With false as the last argument the fade takes the text and its outline but leaves the child
  // alone, whose alpha stays 1.
  TweenExtension::DoFade(parent, 0.5f, 0.1f, false);
  TweenExtension::DoFadeOutline(child, 0, 0.1f);
  Wait(0.1f);
  EXPECT_EQ(parent.color, kWhite.WithAlpha(0.5f));
  EXPECT_EQ(parent.outline->color.a, 0.5f);
  EXPECT_EQ(child.color.a, 1);
  EXPECT_EQ(child.shadow->color.a, 0);

  TweenExtension::DoFade(Scene(), 0, 1, 1, true);
  Wait(0.5f);
  // Halfway through, a linear fade would stand at 0.5; 0.75 comes from the easing.
  EXPECT_NEAR(child.color.a, 0.75f, 1e-4);
}

TEST_F(Widgets, CountingTextsShowOnlyTheirOwnNumbers) {
  Text& coins = kit::Title(Scene(), "coins", {.text = "old"});
  Text& fraction = kit::Title(Scene(), "fraction", {.text = "old"});
  Text& large = kit::Title(Scene(), "large", {.text = "old"});
  // Counting from 5 to 5 has nothing to animate, yet the text must replace "old" at once and keep
  // its suffix.
  TweenExtension::DOTextInt(coins, 5, 5, 1, [](int coin) { return std::to_string(coin) + "c"; });
  TweenExtension::DoTextFraction(fraction, 2, 8, 10, 1);
  // 2 to the 40th does not fit into 32 bits, so the value must stay 64 bits wide all the way to
  // the text.
  TweenExtension::DOTextLong(large, 0, std::int64_t{1} << 40, 1);
  EXPECT_EQ(coins.GetText(), "5c") << "the first number is shown at once";
  EXPECT_EQ(fraction.GetText(), "old") << "the others wait for their first step";
  EXPECT_EQ(large.GetText(), "old");

  Wait(0.5f);
  EXPECT_EQ(coins.GetText(), "5c");
  EXPECT_THAT(fraction.GetText(), testing::EndsWith("/10"));
  Wait(0.5f);
  EXPECT_EQ(fraction.GetText(), "8/10");
  EXPECT_EQ(large.GetText(), "1099511627776");
}

TEST_F(Widgets, OverlappingCrossfadesEndOnTheLastToFinish) {
  Image& image = kit::Picture(Scene(), "image", "icons/coin");
  int completions = 0;
  // The heart starts first but takes a full second, while the star is done after half of one. The
  // heart therefore finishes last and stays, and the helper objects of both fades must be gone.
  ImageDOCrossfade::DOCrossfadeImage(image, LoadSprite("icons/heart"), 1, [&] { ++completions; });
  ImageDOCrossfade::DOCrossfadeImage(image, LoadSprite("icons/star"), 0.5f);
  Wait(1);
  EXPECT_EQ(image.sprite->name, "icons/heart");
  EXPECT_EQ(image.color.a, 1);
  EXPECT_TRUE(image.object().Children().empty());
  EXPECT_EQ(completions, 1);
}

TEST_F(Widgets, ASpiralTurnsByThePlainDifferenceAndEndsOnItsTarget) {
  Object& object = Scene().AddChild("object", {.at = {100, -100}});
  // Seen from the target, the object starts at 270 degrees and distance 200. The plain difference
  // to 90 is -180, so halfway it is at 180 degrees and distance 100, which is the point (0, 100).
  VelkinExtension::DoCurve(object, {100, 100}, 90, 1).SetEase(Ease::Linear);
  Wait(0.5f);
  EXPECT_THAT(object.WorldPosition(), IsAt(0, 100));
  Wait(0.5f);
  EXPECT_EQ(object.WorldPosition(), (Vec2{100, 100}));
}

TEST_F(Widgets, SpritesById) {
  using namespace ResourceExtension;
  EXPECT_EQ(GetFlag("SE")->name, "flags/se");
  // Codes without a flag of their own fall back to the unknown flag, including one that would lead
  // to an existing picture in another folder.
  for (const char* code : {"", "zz9", "../icons/coin"}) {
    EXPECT_EQ(GetFlag(code)->name, "flags/unknown");
  }
  EXPECT_EQ(GetRankMedal(0)->name, "leaderboard/BronzeMedal");
  EXPECT_FALSE(GetRankMedal(4));
  EXPECT_EQ(GetGoldenTile(2, 3)->name, "Tiles/Gold/tile_2_3");
  EXPECT_EQ(GetGoldenTile(3, 0)->name, "Tiles/Gold/tile_3_0");
  // The first call finds nothing, so the second runs as well; the missing sprite must still be
  // logged just once.
  EXPECT_FALSE(GetTile(999) || GetTile(999));
  EXPECT_EQ(support::TimesLogged("Tiles/tile_999"), 1);
}

TEST(Flags, AreNoneWhenEvenTheUnknownFlagIsMissing) {
  const support::TempFolder folder;
  // An empty sprite list takes away even the fallback flag, so the lookup must return nothing
  // rather than go on searching for it.
  folder.Write("sprites.json", R"({"pages": [], "sprites": {}})");
  engine::Context context;
  context.Provide<engine::ResourceFolder>(folder.Path());
  EXPECT_FALSE(ResourceExtension::GetFlag("se"));
  EXPECT_FALSE(ResourceExtension::GetFlag(""));
}

TEST(SmallTools, WrapArraysAndResampleTextures) {
  EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<int>("[1, 2]")), R"({"Items":[1,2]})");

  Texture source(2, 1, kBlack);
  source.SetPixel(1, 0, kWhite);
  const auto scaled = TextureUtils::ScaleTexture(source, 8, 2);
  EXPECT_EQ(scaled->GetPixel(0, 1).r, 0);
  // Pixel 4 of 8 lies midway between the black and the white source pixel, so blending gives 0.5,
  // where taking the nearest pixel would give 0 or 1.
  EXPECT_NEAR(scaled->GetPixel(4, 1).r, 0.5, 0.01);
}

}  // namespace
}  // namespace pellora
