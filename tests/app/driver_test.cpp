/*
 * Tests the driver by sending it text commands and checking its JSON answers together with the
 * clock, the scene and the recorded clicks. The fixture launches on an empty bench scene at a
 * fixed time and seed, and the buttons it makes append their paths to `clicks`. The cases cover
 * time, replay by seed, touches, pixel coordinates and bad commands.
 */
#include "app/driver/driver.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver/protocol.h"
#include "app/driver/shown_objects.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/temp_folder.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

constexpr std::int64_t kStart = 1'800'000'000'000;

class DriverTest : public testing::Test {
 protected:
  /// Starts on an empty scene of the test's own.
  void Launch(std::uint64_t seed = 1) {
    driver.reset();
    driver.emplace(Options{.dataDir = folder.Path(), .seed = seed, .now = kStart}, [] {
      Stage::Current().RegisterScene("Bench", [](Object&) {});
      Stage::Current().LoadScene("Bench");
    });
  }

  void SetUp() override { Launch(); }

  Object& AddButton(Object& parent, const std::string& name, Vec2 at) {
    Object& button = parent.AddChild(name, {.at = at, .size = {100, 60}});
    button.Add<Image>(LoadSprite("ui/panel")).takesTouches = true;
    // The button is the owner of its own subscription, so the listener ends with it.
    button.Add<Button>().onClick.Subscribe(button,
                                           [this, &button] { clicks.push_back(button.Path()); });
    return button;
  }

  Json Ask(const std::string& line) {
    std::istringstream input(line + "\n");
    std::ostringstream output;
    ServeCommands(*driver, input, output);
    // The first newline must be the last character, so a second line or text after it fails.
    EXPECT_EQ(output.str().find('\n'), output.str().size() - 1) << "not one line for: " << line;
    return Json::parse(output.str());
  }

  bool Ok(const std::string& line) { return Ask(line)["ok"]; }

  static Object& Scene() { return Stage::Current().Scene(); }

  support::TempFolder folder;
  std::optional<Driver> driver;
  std::vector<std::string> clicks;
};

TEST_F(DriverTest, FramesMoveTheWallClockWithoutDrift) {
  // Twenty waits of 0.05 seconds must add up to exactly 1000 ms, so a rounding error that builds
  // up would show.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Ok("wait 0.05"));
  EXPECT_EQ(WallClock().Now(), kStart + 1000);
  EXPECT_TRUE(Ok("clock -3600"));
  EXPECT_EQ(WallClock().LocalNow(), kStart + 1000 - kMsPerHour);

  // The failed `until` uses up its whole 2 seconds. With the 1 second of waits that makes 3, and
  // the hour taken off the clock does not count in `GameTime`.
  EXPECT_FALSE(Ok("until Nothing 2"));
  EXPECT_NEAR(GameTime(), 3, 0.001);

  // Ten hidden seconds move the wall clock but not the game: 1 + 2 + 10 seconds give the 13000 ms
  // below, less the hour.
  EXPECT_TRUE(Ok("hide") && Ok("wait 10") && Ok("show"));
  EXPECT_NEAR(GameTime(), 3, 0.05);
  EXPECT_GE(WallClock().Now(), kStart + 13000 - kMsPerHour);
}

TEST_F(DriverTest, ASeedReplaysInANewLaunch) {
  const auto draw = [this](std::uint64_t seed) {
    Launch(seed);
    return NextSeed();
  };
  draw(1);  // Only a first launch makes the installation's ids.
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

TEST_F(DriverTest, TapsGoThroughTheHitTestAndPreferWhatTheyCanReach) {
  Object& page = Scene().AddChild("Page", Stretched());
  Object& covered = AddButton(page.AddChild("Row"), "Go", {0, 300});
  Object& dialog = Scene().AddChild("Dialog", Stretched());
  dialog.Add<TouchArea>();
  AddButton(dialog, "Go", {0, -300}).AddChild("label");
  AddButton(dialog, "Hidden", {}).SetActive(false);

  EXPECT_THAT(shown::ObstacleTo(covered), Optional(HasSubstr("Bench/Dialog")));
  EXPECT_EQ(shown::ObstacleTo(*shown::Named("label")), std::nullopt);
  // The answer is ok although nothing is clicked: the path may leave out `Row`, and the dialog in
  // front takes the touch.
  EXPECT_TRUE(Ok("tap Page/Go"));
  // An inactive object, a path in the wrong order and a part of a name all match nothing.
  for (const char* line : {"tap Hidden", "tap Row/Page/Go", "tap age/Go"}) EXPECT_FALSE(Ok(line));
  EXPECT_THAT(clicks, ElementsAre());

  // Two shown buttons are called `Go`; the one in the dialog is chosen because a touch can reach
  // it.
  EXPECT_TRUE(Ok("tap Go"));
  dialog.SetActive(false);
  // With the dialog gone, the same spot belongs to the page's button: 300 above the middle, which
  // is 640 - 300 = 340 from the top.
  EXPECT_TRUE(Ok("tap 360 340"));
  // The drag starts on the button but ends far away from it, so it must not add a third click.
  EXPECT_TRUE(Ok("wait 1") && Ok("drag 360 340 360 900"));
  EXPECT_THAT(clicks, ElementsAre("Canvas/Bench/Dialog/Go", "Canvas/Bench/Page/Row/Go"));
}

TEST_F(DriverTest, ObjectsAndPicturesAreInWindowPixels) {
  AddButton(Scene(), "Go", {100, 200}).pivot = {0, 0};
  EXPECT_TRUE(Ok("resize 360 640"));

  // At a scale of 0.5 the button's lower left corner is 180 + 50 = 230 across and 320 - 100 = 220
  // down. The answer gives the centre, 25 further right and 15 higher.
  const Json expected = {
      {"path", "Canvas/Bench/Go"}, {"name", "Go"}, {"x", 255}, {"y", 205}, {"w", 50}, {"h", 30},
      {"sprite", "ui/panel"}};
  const Json objects = Ask("objects")["objects"];
  EXPECT_EQ(std::count(objects.begin(), objects.end(), expected), 1) << objects;

  ASSERT_TRUE(Ok("shot " + folder.PathOf("a frame.png")));
  const auto picture = Texture::FromFile(folder.PathOf("a frame.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 360);
  // 435 is 640 - 205, as far below the middle as the button is above it. Nothing is drawn there,
  // so the two pixels must differ.
  EXPECT_NE(picture->GetPixel(255, 205), picture->GetPixel(255, 435));
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndTakesNoTime) {
  // The third line is not valid UTF-8, yet its answer must still parse as JSON.
  for (const char* line : {"", "dance", "\xff\xfe", "wait", "wait -1", "wait nan", "wait 1e99",
                           "wait 1 2", "tap", "tap 1 x", "press 1", "release now", "clock soon",
                           "resize 0 0", "until Go -1", "shot /no/such/folder/a.png"}) {
    const Json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_NE(answer.value("error", ""), "") << line;
  }
  // The clock still stands at the start, so no refused line, such as `wait 1 2`, ran its valid
  // part first.
  EXPECT_EQ(WallClock().Now(), kStart);
}

}  // namespace
}  // namespace pellora
