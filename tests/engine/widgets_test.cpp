/*
 * Plays the part of a user: the fixture sends presses, moves, keys and wheel turns to a stage,
 * steps frames, and the tests compare positions, offsets and the events that were reported. The
 * canvas has its origin in the middle, y points up, and it measures 720 by 1280. Layouts settle
 * during a frame, so tests change objects, call Step or Wait, and only then read positions.
 */
#include <algorithm>
#include <functional>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/cursor.h"
#include "engine/ui/debug_console.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/scroll_view.h"
#include "support/stage_test.h"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;

class Widgets : public support::StageTest {
 protected:
  /// Presses in the middle and moves by `movement` over `frames`, without releasing.
  void Pull(Vec2 movement, int frames) {
    Press({});
    for (int i = 1; i <= frames; ++i) MoveTo(movement * static_cast<float>(i) / frames);
  }

  /// Holds still before letting go, so that nothing is flung.
  void Drag(Vec2 movement) {
    Pull(movement, 5);
    Wait(0.5f);
    Release(movement);
  }

  void Key(std::string name) { Send({.kind = InputEvent::Kind::KeyDown, .text = name}); }
  void Type(std::string text) { Send({.kind = InputEvent::Kind::TextInput, .text = text}); }

  // Steps a frame after each event, so its effects can be checked on return.
  void Send(InputEvent event) {
    stage.Send(std::move(event));
    Step();
  }

  /// A view 400 high on twenty rows of 100.
  static ScrollView& AddList(Object& parent) {
    // The rows add up to 2000, so with 400 visible the offset can go from 0 to 1600.
    auto& view = parent.AddChild("list", {.size = {300, 400}}).Add<ScrollView>();
    view.Content().Add<VerticalLayout>(LayoutOptions{.fitHeight = true});
    for (int i = 0; i < 20; ++i) view.Content().AddChild("row", {.size = {300, 100}});
    return view;
  }

  PagedView& AddPages() {
    // Opens on page 2 of 4, counting from 1, so there is a neighbour on each side.
    auto& view = Scene().AddChild("pages", Stretched()).Add<PagedView>(2);
    for (const char* name : {"1", "2", "3", "4"}) view.AddPage(name);
    view.onPageChanged.Subscribe(view, [this](int page) { turnedTo.push_back(page); });
    Step();
    return view;
  }

  // Joins the names of the pages that are awake: "24" means pages 2 and 4.
  static std::string ActivePages(const PagedView& view) {
    std::string names;
    for (int page = 1; page <= view.PageCount(); ++page) {
      if (view.Page(page).ActiveSelf()) names += view.Page(page).name;
    }
    return names;
  }

  std::vector<int> turnedTo;
};

/// A 10x10 sprite with a border of 2, solid in its upper half and clear in its lower one.
Sprite HalfSolid() {
  auto texture = std::make_shared<Texture>(10, 10);
  // Fills rows 0 to 4, and row 0 is the top one.
  for (int i = 0; i < 50; ++i) texture->SetPixel(i % 10, i / 10, kWhite);
  // Works on a copy of the data, since the border has to be added to what FromTexture made.
  Sprite::Data data = *Sprite::FromTexture(texture, "half").operator->();
  data.border = Insets::All(2);
  return Sprite(std::make_shared<Sprite::Data>(data));
}

TEST_F(Widgets, AnImageIsSlicedFittedFilledAndStripedWithinItsRectangle) {
  struct Case {
    const char* look;
    std::function<void(Image&)> set;
    std::vector<Rect> quads;
    // The share of the sprite, in uv units, that the first quad shows.
    Vec2 firstPartOfTheSprite;
  };
  const Case cases[] = {
      {"nine-slice: the corners keep their size",
       [](Image&) {},
       {{{-50, -20}, {-48, -18}},
        {{-48, -20}, {48, -18}},
        {{48, -20}, {50, -18}},
        {{-50, -18}, {-48, 18}},
        {{-48, -18}, {48, 18}},
        {{48, -18}, {50, 18}},
        {{-50, 18}, {-48, 20}},
        {{-48, 18}, {48, 20}},
        {{48, 18}, {50, 20}}},
       {0.2f, 0.2f}},
      {"filled from the right, preserving the aspect",
       [](Image& image) {
         // A sprite without a border is not sliced. Square in a 100 by 40 rectangle, it becomes 40
         // by 40, from -20 to 20; the right quarter is 10 to 20, which shows 0.25 of its width and
         // all of its height.
         image.sprite = Sprite::FromTexture(image.sprite->texture, "plain");
         image.fit = Image::Fit::PreserveAspect;
         image.fillOrigin = Image::FillOrigin::Right;
         image.fillAmount = 0.25f;
       },
       {{{10, -20}, {20, 20}}},
       {0.25f, 1}},
      {"covering, cut to the rectangle",
       [](Image& image) {
         // To cover a width of 100 the square grows to 100 by 100, of which the rectangle shows
         // 40, or 0.4 of the height. The upper half of that is 0.2.
         image.sprite = Sprite::FromTexture(image.sprite->texture, "plain");
         image.fit = Image::Fit::Cover;
         image.fillOrigin = Image::FillOrigin::Top;
         image.fillAmount = 0.5f;
       },
       {{{-50, 0}, {50, 20}}},
       {1, 0.2f}},
      {"striped",
       [](Image& image) {
         image.sprite = Sprite::FromTexture(image.sprite->texture, "plain");
         // Bands are 12 high and start at the bottom; the last is cut to 4 by the top edge. The
         // first shows 12 / 40 = 0.3 of the sprite.
         image.striped = true;
       },
       {{{-50, -20}, {50, -8}}, {{-50, -8}, {50, 4}}, {{-50, 4}, {50, 16}}, {{-50, 16}, {50, 20}}},
       {1, 0.3f}},
  };
  for (const auto& [look, set, quads, firstPart] : cases) {
    Object& object = Scene().AddChild("image", {.size = {100, 40}});
    Image& image = object.Add<Image>(HalfSolid());
    set(image);
    DrawList list;
    stage.Draw(list);
    std::vector<Rect> drawn;
    for (const auto& batch : list.Batches()) {
      drawn.insert(drawn.end(), batch.quadBounds.begin(), batch.quadBounds.end());
    }
    EXPECT_EQ(drawn, quads) << look;
    const auto& vertices = list.Batches().front().vertices;
    // The smallest and largest uv of the first quad's four corners give its extent, whatever order
    // the corners come in.
    const auto [left, right] = std::ranges::minmax(
        {vertices[0].uv.x, vertices[1].uv.x, vertices[2].uv.x, vertices[3].uv.x});
    const auto [top, bottom] = std::ranges::minmax(
        {vertices[0].uv.y, vertices[1].uv.y, vertices[2].uv.y, vertices[3].uv.y});
    EXPECT_THAT((Vec2{right - left, bottom - top}), IsAt(firstPart.x, firstPart.y)) << look;
    if (image.striped) {
      EXPECT_EQ(vertices[0].color.a, 255);
      EXPECT_EQ(vertices[4].color.a, 102) << "the faint band";
    }
    object.Destroy();
    // Lets the destroyed image go before the next case draws, or its quads would be counted too.
    Step();
  }
}

TEST_F(Widgets, AnImageTakesTouchesOnlyWhereItIsSolidEnough) {
  Image& image = Scene().AddChild("image", {.size = {40, 40}}).Add<Image>(HalfSolid());
  image.takesTouches = true;
  int clicks = 0;
  image.object().Add<Button>().onClick.Subscribe(image, [&] { ++clicks; });
  image.alphaHitTestMinimumThreshold = 0.5f;
  // This point falls on the sprite's clear lower half, below the threshold, so only the second tap
  // clicks.
  Tap({0, -10});
  Wait(1);
  Tap({0, 10});
  EXPECT_EQ(clicks, 1);

  image.SetNativeSize();
  EXPECT_THAT(image.object().Size(), IsAt(10, 10));
  tween::Tint(image, {1, 0, 0, 0}, 1).SetEase(Ease::Linear);
  tween::Fill(image, 0, 1).SetEase(Ease::Linear);
  // Halfway through two linear tweens that run side by side: green, alpha and fill have each gone
  // from 1 to 0.5.
  Wait(0.5f);
  EXPECT_NEAR(image.color.g, 0.5f, 0.01);
  EXPECT_NEAR(image.color.a, 0.5f, 0.01);
  EXPECT_NEAR(image.fillAmount, 0.5f, 0.01);
}

TEST_F(Widgets, ARowFollowsItsActiveChildrenAndOtherwiseLeavesThemAlone) {
  Object& row = Scene().AddChild("row", {.size = {0, 100}});
  row.Add<HorizontalLayout>(LayoutOptions{.padding = {.left = 20, .top = 10},
                                          .spacing = {10, 0},
                                          .verticalAlign = VerticalAlign::Top,
                                          .fitWidth = true});
  Object& badge = row.AddChild("badge", {.at = {7, 7}, .size = {500, 500}});
  badge.Add<LayoutItem>(LayoutItem::Rule::Ignore);
  Object& first = row.AddChild("first", {.size = {40, 20}});
  Object& second = row.AddChild("second", {.size = {30, 60}, .pivot = {0, 0}});
  Step();
  // The width is 20 padding + 40 + 10 spacing + 30 = 100, with the badge left out. The row runs
  // from -50, so the first child spans -30 to 10 and its centre is -10. The second starts at 20,
  // and its pivot is its lower left corner: 50 - 10 - 60 = -20.
  EXPECT_THAT(row.Size(), IsAt(100, 100));
  EXPECT_THAT(first.WorldPosition(), IsAt(-10, 30));
  EXPECT_THAT(second.WorldPosition(), IsAt(20, -20));
  EXPECT_THAT(badge.WorldPosition(), IsAt(7, 7));

  // A shift made by hand survives as long as nothing makes the row lay itself out again.
  second.anchoredPosition.y += 5;
  Step();
  EXPECT_THAT(second.WorldPosition(), IsAt(20, -15));

  first.SetActive(false);
  Step();
  // Without the first child the row is 20 + 30 = 50 wide and starts at -25, so the second moves to
  // -5. The new layout also takes back the shift of 5.
  EXPECT_THAT(second.WorldPosition(), IsAt(-5, -20));
}

TEST_F(Widgets, AGridInAColumnGrowsItWithinOneFrame) {
  Object& column = Scene().AddChild("column", {.size = {330, 0}, .pivot = {0, 1}});
  column.Add<VerticalLayout>(LayoutOptions{.fitHeight = true, .stretchChildren = true});
  Object& grid = column.AddChild("grid");
  grid.Add<GridLayout>(Vec2{100, 50}, 0,
                       LayoutOptions{.spacing = {10, 10}, .align = Align::Left, .fitHeight = true});
  Object& footer = column.AddChild("footer", {.size = {0, 20}});
  Step();
  for (int i = 0; i < 5; ++i) grid.AddChild("cell");
  Step();
  // Three cells fit across 330, as 3 * 100 + 2 * 10 = 320. The fifth is second in the second row:
  // x is 110 + 50, y is -(60 + 25). The grid is then 110 high, which puts the middle of the footer
  // at -120. One step has to be enough, so the column must use the grid's new height in the same
  // frame.
  EXPECT_THAT(grid.Children()[4]->WorldPosition(), IsAt(160, -85));
  EXPECT_THAT(footer.WorldPosition(), IsAt(165, -120));
}

TEST_F(Widgets, AListFollowsADragCoastsAfterAFlingAndSpringsBackFromItsEnds) {
  ScrollView& view = AddList(Scene());
  float reported = 0;
  view.onMoved.Subscribe(view, [&](float offset) { reported = offset; });
  int clicks = 0;
  // Makes the whole content clickable, to show that none of the drags below ends in a click.
  view.Content().Add<TouchArea>();
  view.Content().Add<Button>().onClick.Subscribe(view, [&] { ++clicks; });
  Step();

  Pull({0, -180}, 5);
  // Past the start the list follows only part of the way: a pull of 180 moves it by less than 120,
  // and letting go brings it back to 0.
  EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-120)));
  Release({0, -180});
  Wait(1);
  EXPECT_EQ(view.Offset(), 0);

  Drag({0, 150});
  Wait(1);
  EXPECT_NEAR(view.Offset(), 150, 0.1);
  EXPECT_EQ(reported, view.Offset());

  // Released while still moving. The finger alone would take the list from 150 to 340, so passing
  // 700 shows that it coasts.
  Pull({0, 190}, 4);
  Release({0, 190});
  Wait(0.3f);
  EXPECT_GT(view.Offset(), 700);
  Wait(5);
  EXPECT_LE(view.Offset(), 1600);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AListScrollsByCallAndByWheelWithinItsEnds) {
  ScrollView& view = AddList(Scene());
  // Centring must work while the view is scaled to nothing, when positions on the canvas can't be
  // used to measure distances.
  view.object().SetScale(0);
  const Object& row = *view.Content().Children()[10];
  view.CentreOn(row);
  view.object().SetScale(1);
  EXPECT_THAT(row.WorldPosition(), IsAt(0, 0));

  // Turns far beyond the end, so the offset must stop at 1600.
  Send({.kind = InputEvent::Kind::Wheel, .point = stage.canvas.ToScreen({}), .wheel = {0, -50}});
  Wait(1);
  EXPECT_EQ(view.Offset(), 1600);

  Object& first = view.Content();
  // Content shorter than the view has no room to scroll: it stays at the top edge, 200 above the
  // middle, and its position reads 0 even after asking for 1. The first content finds its old
  // place again when it returns.
  view.SetContent(view.object().AddChild("short", {.size = {300, 100}}));
  view.SetNormalizedPosition(1);
  EXPECT_THAT(view.Content().WorldPosition(), IsAt(0, 200));
  EXPECT_EQ(view.NormalizedPosition(), 0);
  view.SetContent(first);
  EXPECT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(Widgets, ASidewaysListScrollsToTheLeft) {
  auto& view = Scene().AddChild("strip", {.size = {400, 100}}).Add<ScrollView>(Axis::Horizontal);
  view.Content().SetSize({1000, 100});
  Drag({-150, 10});
  // The room to scroll is 1000 - 400 = 600, so 150 is a quarter of it. The left edge goes from
  // -200 to -350, and the 10 upwards are ignored.
  EXPECT_THAT(view.Content().OnCanvas().Bounds().min, IsAt(-350, -50));
  EXPECT_NEAR(view.NormalizedPosition(), 0.25, 0.001);
}

TEST_F(Widgets, GoingToAPageNeverWakesThoseBetween) {
  PagedView& view = AddPages();
  EXPECT_EQ(ActivePages(view), "2");
  // Pages rest 720 apart, so page 4 waits at (4 - 2) * 720 = 1440.
  EXPECT_NEAR(view.Page(4).WorldPosition().x, 1440, 0.1) << "asleep, where a swipe would find it";
  view.SetCurrentPage(4);
  // Going to the current page again, or to one that doesn't exist, reports nothing, which is why 4
  // appears once in turnedTo.
  view.SetCurrentPage(4);
  view.SetCurrentPage(5);
  Wait(0.1f);
  EXPECT_EQ(ActivePages(view), "24");
  // During the turn the two pages travel side by side, one width apart, although their resting
  // places are two widths apart.
  EXPECT_NEAR(view.Page(4).WorldPosition().x - view.Page(2).WorldPosition().x, 720, 0.1);
  Wait(1);
  EXPECT_EQ(ActivePages(view), "4");
  EXPECT_NEAR(view.Page(1).WorldPosition().x, -2160, 0.1);

  view.SetCurrentPage(3);
  // Switched off in the middle of a turn, the view still accepts a new page. On waking it shows
  // that page in place, without finishing the turn.
  view.SetActive(false);
  view.SetCurrentPage(1);
  view.SetActive(true);
  EXPECT_EQ(ActivePages(view), "1");
  EXPECT_THAT(view.Page(1).WorldPosition(), IsAt(0, 0));
  EXPECT_THAT(turnedTo, ElementsAre(4, 3, 1));
}

TEST_F(Widgets, ALongOrQuickSwipeTurnsThePageEvenOverAList) {
  PagedView& view = AddPages();
  ScrollView& list = AddList(view.Page(2));
  // Mostly vertical, so the list takes it. The next one is sideways but slow and only 100 long, so
  // the page springs back.
  Drag({20, 150});
  Drag({-100, 0});
  Wait(1);
  EXPECT_NEAR(list.Offset(), 150, 0.1);
  EXPECT_EQ(ActivePages(view), "2");

  // The first swipe turns to page 1. The second finds no page before it, so nothing is reported.
  for (int i = 0; i < 2; ++i) {
    Drag({300, 0});
    Wait(1);
  }
  // As short as the swipe that failed, but released while moving, so it turns the page.
  Pull({-100, 0}, 3);
  Release({-100, 0});
  Wait(1);
  EXPECT_THAT(turnedTo, ElementsAre(1, 2));
}

TEST_F(Widgets, AFieldEditsWholeLettersAtTheCaretWithinItsLimit) {
  auto& field = Scene().AddChild("field", {.size = {400, 80}}).Add<InputField>();
  field.characterLimit = 4;
  std::vector<std::string> changes;
  std::vector<std::string> endings;
  field.onValueChanged.Subscribe(field, [&](const std::string& text) { changes.push_back(text); });
  field.onEndEdit.Subscribe(field, [&](const std::string& text) { endings.push_back(text); });
  // Nothing has been tapped yet, so the field must not take this.
  Type("unheard");

  Tap({});
  // The line break is dropped, leaving "Zoë" with the caret at its end.
  Type("Zo\në");
  EXPECT_FALSE(field.placeholder->object().ActiveSelf());
  Key("Left");
  // One place is left under the limit of 4, so only the "1" goes in, before the "ë". The "4" after
  // it finds no room and reports no change.
  Type("123");
  Type("4");
  // Removes the whole "ë", though it takes more than one byte.
  Key("Delete");
  Key("Backspace");
  Tap({0, 500});
  Type("unheard");

  // Near the left edge, so the caret goes before the first letter.
  Tap({-195, 0});
  Type("A");
  // Escape puts back the text from before this edit, which counts as a change, and then ends the
  // edit with "Zo".
  Key("Escape");
  Type("unheard");
  EXPECT_THAT(changes, ElementsAre("Zoë", "Zo1ë", "Zo1", "Zo", "AZo", "Zo"));
  EXPECT_THAT(endings, ElementsAre("Zo", "Zo"));
}

TEST_F(Widgets, TheCaretOfALongTextStaysInTheField) {
  auto& field = Scene().AddChild("field", {.size = {200, 80}}).Add<InputField>();
  field.Activate();
  Type(std::string(40, 'W'));
  const Object& caret = *field.object().Find("caret");
  // The field reaches from -100 to 100. The text slides left under the caret, which stops just
  // inside the right edge, and Home slides it back.
  EXPECT_NEAR(caret.WorldPosition().x, 77, 1);
  Key("Home");
  EXPECT_NEAR(caret.WorldPosition().x, -80, 1);
}

TEST_F(Widgets, TheCursorHoldsItsHotSpotUnderThePointer) {
  SetCursor(WhiteSprite(), {10, 30});
  MoveTo({200, 100});
  const Rect bounds = stage.Find("Cursor")->OnCanvas().Bounds();
  // The hot spot is counted from the sprite's upper left corner, to the right and down, so that
  // corner lies at (200 - 10, 100 + 30).
  EXPECT_THAT((Vec2{bounds.min.x, bounds.max.y}), IsAt(190, 130));
  SetCursor({});
  EXPECT_FALSE(stage.Find("Cursor"));
}

TEST_F(Widgets, AFittedObjectKeepsOutOfTheUnsafeMargins) {
  Object& safe = Scene().AddChild("safe");
  safe.Add<SafeAreaFitter>();
  stage.canvas.unsafeMargins = {.top = 80, .bottom = 20};
  Step();
  // The bottom edge is -640 + 20 and the top edge 640 - 80; the sides have no margin and stay at
  // full width.
  EXPECT_THAT(safe.OnCanvas().Bounds().min, IsAt(-360, -620));
  EXPECT_THAT(safe.OnCanvas().Bounds().max, IsAt(360, 560));
}

TEST_F(Widgets, TheConsoleIsHiddenUntilAskedForAndFollowsTheLog) {
  DebugConsole::Install();
  // Enough lines to overflow the panel, so the newest is inside its bounds only if the console
  // scrolls to the end.
  for (int i = 0; i < 60; ++i) log::Info("line {}", i);
  Step();
  EXPECT_FALSE(stage.Find(DebugConsole::kPanelName));
  Key("F12");
  log::Warning("a warning");
  log::Debug("the newest");
  Step();
  const Object* panel = stage.Find(DebugConsole::kPanelName);
  ASSERT_TRUE(panel);
  const Object& last = *panel->Find("content")->Children().back();
  EXPECT_EQ(last.Get<Text>()->GetText(), "the newest");
  EXPECT_TRUE(panel->OnCanvas().Bounds().Contains(last.WorldPosition()));
}

}  // namespace
}  // namespace engine
