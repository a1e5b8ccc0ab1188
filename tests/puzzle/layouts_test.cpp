/*
 * Checks the text format of board layouts and then the layouts and levels in the assets folder.
 * The format tests parse small texts, compare the tiles they give and look at the reasons for
 * refusing a bad file. The asset tests build a board from each layout file and measure it against
 * the level screen, then add up the tiles of each level's boards to compare them with its time
 * limit. The assets are found by a relative path, so the tests must run from the folder that holds
 * them.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "puzzle/rules/board.h"
#include "puzzle/rules/level_property.h"
#include "support/temp_folder.h"

namespace pellora {
namespace {

// The level screen's measures at 720x1280. The room for a board is what is left with the ad
// banner on show; without it a board has 90 units more height. A match shows no banner, but the
// bot's holder takes the top.
constexpr Vec2 kGrid{45.5f, 47};
// Shifts the tiles of a pile against each other, which is why a pile can reach beyond its own
// cell.
constexpr float kPileStep = 10;
constexpr Vec2 kRoom{680, 656};
// Allows boards up to 680 / 0.75 = 906 units wide. Nine tiles of 91 units take 819 and pass; ten
// take 910 and do not.
constexpr float kLeastScale = 0.75f;
// Compared with the unscaled height of a daily quest's board, so at 94 units a tile six full rows
// fit (564) and seven do not (658).
constexpr float kMatchHeight = 621;

const ResourceFolder kShipped("assets");

Board ShippedBoard(int id) { return {AdvanceBoardLayoutData::Load(id, kShipped), 7, false, 1}; }

template <class Model>
Model ShippedModel(const std::string& name) {
  return FromJsonText<Model>(kShipped.ReadText("models/" + name + ".json").value());
}

// Takes the number from names such as Level_7.txt. A file in that folder without a number after
// the prefix makes std::stoi throw and fails the calling test.
std::set<int> ShippedIds() {
  std::set<int> ids;
  for (const auto& file : std::filesystem::directory_iterator("assets/advanceboardlayouts")) {
    ids.insert(std::stoi(file.path().stem().string().substr(std::string_view("Level_").size())));
  }
  return ids;
}

// A tile covers two grid cells each way, so the rectangle is 91 by 94 units around the tile's
// centre, in the board's own unscaled space.
Rect DrawnRect(const Board& board, const TileData& tile) {
  return Rect::Around(board.GetBoardPosition(tile, kGrid.x, kGrid.y, kPileStep, 0).Point(),
                      kGrid * 2);
}

TEST(LayoutFile, MayHaveWindowsLineEndingsAndLeaveOutTrailingSpace) {
  // Rows count from 0 again after the separator, so the last tile is at (1, 1) although it stands
  // on the sixth line.
  const auto layout = AdvanceBoardLayoutData::Parse("#\r\n\r\n..v..\r\n---\r\n.\r\n.>", "file");
  ASSERT_EQ(layout.LayerDatas.size(), 2U);
  EXPECT_EQ(layout.LayerDatas[0].at(1).ToString(), "(2, 2),0,0,LowerOfsetDependent");
  EXPECT_EQ(layout.LayerDatas[1].at(0).ToString(), "(1, 1),0,0,RightOfsetDependent");
}

TEST(LayoutFile, IsWrittenToTheLogAsItReadsWithEachTilesCoordinatesWhenABoardIsBuilt) {
  const std::string text = "#\n\n..v\n---\n\n.>";
  const auto layout = AdvanceBoardLayoutData::Parse(text, "file");
  log::Reset();
  // The reset comes first so that the history holds nothing but what building this board writes.
  const Board unread(layout, 7, false, 1);
  EXPECT_THAT(log::History(), testing::IsEmpty()) << "nothing reads the log's debug entries";

  // Debug entries are kept while a reader like this one exists, so it must be alive before the
  // second board is built.
  const log::DebugReader console;
  const Board board(layout, 7, false, 1);
  std::vector<std::string> written;
  for (const log::Entry& entry : log::History()) {
    EXPECT_EQ(entry.level, log::Level::Debug) << entry.text;
    written.push_back(entry.text);
  }
  EXPECT_THAT(written,
              testing::ElementsAre("Board layout:\n" + text, "tileData.cordinates: (0, 0)",
                                   "tileData.cordinates: (2, 2)", "tileData.cordinates: (1, 1)"));
}

std::vector<std::string> TilesOf(const AdvanceBoardLayoutData& layout) {
  std::vector<std::string> tiles;
  for (const auto& layer : layout.LayerDatas) {
    // Marks where a layer starts, so a tile that moves to another layer, or a layer that gets
    // lost, shows up as a difference.
    tiles.emplace_back("---");
    for (const TileData& tile : layer) tiles.push_back(tile.ToString());
  }
  return tiles;
}

TEST(LayoutFile, ReadsBackFromItsTextAsTheSameTiles) {
  // The handwritten text has what a writer may drop: trailing dots, empty rows and a separator
  // with nothing after it. The comparison is therefore between tiles and not between texts.
  std::vector<std::string> texts = {"#..\r\n...\r\n..v..\r\n....\r\n---\r\n.\r\n.>..\r\n---"};
  for (const int id : ShippedIds())
    texts.push_back(*kShipped.ReadText(AdvanceBoardLayoutData::PathOf(id)));
  for (const std::string& text : texts) {
    const auto layout = AdvanceBoardLayoutData::Parse(text, "file");
    EXPECT_EQ(TilesOf(AdvanceBoardLayoutData::Parse(layout.ToString(), "text")), TilesOf(layout))
        << text;
  }
}

TEST(LayoutFile, IsRefusedWithItsNameAndTheReason) {
  const support::TempFolder folder;
  const ResourceFolder resources(folder.Path());
  const std::string name = "advanceboardlayouts/Level_7.txt";
  // Must run before the loop below writes the file.
  EXPECT_EQ(AdvanceBoardLayoutData::FindProblem(7, resources), name + ": there is no such layout");

  const std::pair<const char*, const char*> cases[] = {
      {"#.#\n---\n.x", ":3:2: unknown character 'x'"},
      {"#.#.#\t", ":1:6: unknown character 0x09"},
      {"..#.#\n.#", ":2:2: this tile overlaps another of its layer"},
      {"#.#\n---\n#.#", ": 4 tiles are not a multiple of three"},
      {"...", ": there are no tiles"},
  };
  for (const auto& [text, reason] : cases) {
    folder.Write(name, text);
    EXPECT_EQ(AdvanceBoardLayoutData::FindProblem(7, resources), name + reason);
  }
}

TEST(ShippedLayouts, DifferAndIncludeThoseOfTheRecordingScenes) {
  const std::set<int> ids = ShippedIds();
  std::set<std::string> texts;
  for (const int id : ids) {
    // A set refuses a text it already holds, so a failure names the higher id of two identical
    // layouts.
    EXPECT_TRUE(texts.insert(*kShipped.ReadText(AdvanceBoardLayoutData::PathOf(id))).second) << id;
  }
  EXPECT_GE(texts.size(), 300U);
  for (int id = 400; id <= 449; ++id) EXPECT_TRUE(ids.contains(id)) << id;
  EXPECT_TRUE(ids.contains(20039));
}

TEST(ShippedLayouts, FitTheScreenAndKeepTheirPilesClearOfOtherTiles) {
  for (const int id : ShippedIds()) {
    const Board board = ShippedBoard(id);
    const Vec2 size = board.GetBoardSize(kGrid.x, kGrid.y);
    EXPECT_GE(std::min(kRoom.x / size.x, kRoom.y / size.y), kLeastScale) << id;

    Board::Tiles tiles;
    for (const auto& layer : board.LayerDatas())
      tiles.insert(tiles.end(), layer.begin(), layer.end());
    for (const TileData* piled : tiles) {
      if (piled->tileModes == TileModes::None) continue;
      const Rect drawn = DrawnRect(board, *piled);
      // The intersection equals the tile's rectangle just when the tile lies wholly inside the
      // board's area, which is centred on the origin.
      ASSERT_EQ(drawn.Intersection(Rect::Around({}, size)), drawn) << id;
      for (const TileData* other : tiles) {
        // Skips the tile itself and the rest of its pile, which share its cell in other layers and
        // overlap it by design.
        if (other->cordinates == piled->cordinates) continue;
        ASSERT_FALSE(drawn.Overlaps(DrawnRect(board, *other))) << id << ": " << other->ToString();
      }
    }
  }
}

TEST(ShippedLevels, NameLayoutsThatLoadAndGiveTimeToClearThem) {
  std::vector<LevelProperty> levels;
  for (const char* list : {"FullRandomLevels", "SecondFullRandomLevels"}) {
    for (const auto& model : ShippedModel<std::vector<UniqTileCountLevelModel>>(list)) {
      levels.emplace_back(model);
    }
  }
  const auto monthly = ShippedModel<MonthlyQuestModel>("MonthlyQuest");
  EXPECT_TRUE(monthly.isTimerOn) << "a match in which both players are stuck ends by the clock";
  for (const DailyQuestModel& quest : monthly.dailyQuests) {
    levels.emplace_back(quest.levelModel, true, LevelProperty::kDefaultExtraTileCount);
  }
  EXPECT_GE(levels.size(), 300U + 100 + 60);

  constexpr double kLeastSecondsPerTile = 1.5;
  for (const LevelProperty& level : levels) {
    ASSERT_FALSE(level.boardProperties.empty());
    int tiles = 0;
    for (const BoardProperty& property : level.boardProperties) {
      const Board board = ShippedBoard(property.id);
      // A level's boards are played under one clock, so their tiles are added up: 90 tiles need a
      // duration of at least 135 seconds.
      tiles += board.TotalTile();
      EXPECT_GE(property.uniqTileCount, 3) << property.ToString();
      if (level.playType == PlayType::DailyQuest) {
        EXPECT_LE(board.GetBoardSize(kGrid.x, kGrid.y).y, kMatchHeight) << property.ToString();
      }
    }
    if (level.isTimer) {
      EXPECT_GE(level.duration, tiles * kLeastSecondsPerTile)
          << level.boardProperties[0].ToString();
    }
  }
}

}  // namespace
}  // namespace pellora
