/*
 * Checks how the preference documents are stored: as enciphered JSON under enciphered names in
 * prefs.json. The tests change Player() and save, or put a file of their own in place, then look
 * at the loaded values or at the file. They pin down first-run values, the exact text of the
 * player's document, and recovery from prefs.json.bak. A launch reads the files, so whatever a
 * test prepares must be written before it.
 */
#include <filesystem>

#include "platform/files/file_system.h"
#include "platform/text_map.h"
#include "state/prefs/encrypt_utils.h"
#include "state/prefs/remote_pref.h"
#include "state/prefs/setting_pref.h"
#include "state_test.h"

namespace pellora {
namespace {

using testing::HasSubstr;

// A fixed text, so a change in how entry names are enciphered makes tests fail; such a change
// would leave existing saves unfound.
const std::string kPlayerKey = "2g0lFPSr+IoBA8JVHBlv4g==";

class Prefs : public StateTest {
 protected:
  std::string StoredDocument(const std::string& name) {
    const TextMap entries = ParseTextMap(folder.Read("prefs.json"));
    return EncryptUtils::Decrypt(*entries.Find(EncryptUtils::Encrypt(name)));
  }

  void LaunchWith(const std::string& file) {
    // The old run ends first, so nothing it stores on leaving can replace the new file.
    Quit();
    folder.Write("prefs.json", file);
    Launch();
  }

  static std::string FileWith(const std::string& playerEntry) {
    return ToJsonText(TextMap{{kPlayerKey, playerEntry}});
  }

  /// What the openssl program makes of `input`, under the MD5 of the default key.
  std::string OpenSsl(const std::string& flags, const std::string& input) {
    folder.Write("in", input);
    // The digest is cut to its 32 hex digits, the 16 bytes that two-key triple DES takes. des-ede
    // without a named mode is ECB, so no IV is passed.
    const std::string command = "cd " + folder.Path() +
                                " && openssl enc -des-ede -a -A -in in -out out " + flags +
                                " -K $(printf Qm7rTx2LwK9vBn4ZcYe8 | openssl md5 -r | cut -c1-32)";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return folder.Read("out");
  }
};

TEST_F(Prefs, AFirstRunIsInitialisedFromTheModelsAndAnExistingEntryNever) {
  EXPECT_EQ(Player().Life, 5);
  EXPECT_EQ(Player().Coin, Models().CoinEconomyModel.InitialCoinCount);
  EXPECT_EQ(Player().Diamond, Models().DecorTutorialConfigModel.freeDiamond);
  EXPECT_EQ(ToJsonText(SettingPref::Instance()),
            R"({"IsSoundOn":true,"IsMusicOn":true,"IsVibrationOn":false})");

  LaunchWith(ToJsonText(TextMap{
      {kPlayerKey, EncryptUtils::Encrypt(R"({"Undo":2,"Level":-4,"Other":1,"CollectedCoin":9})")},
      {EncryptUtils::Encrypt("setting_pref"), EncryptUtils::Encrypt(R"({"IsSoundOn":true})")}}));
  EXPECT_EQ(Player().Undo, 2);
  EXPECT_EQ(Player().Level, 0);
  // An entry that exists is not topped up: Life is missing from it and so is 0, not 5.
  // CollectedCoin is not read, although the file says 9.
  EXPECT_EQ(Player().Life + Player().Coin + Player().CollectedCoin, 0);
  EXPECT_FALSE(SettingPref::Instance().IsMusicOn);
}

TEST_F(Prefs, TheDocumentKeepsItsOrderAndTellsNullFromEmpty) {
  Player().DailyTryCounts.Ensure() = {{"2027-03-09", 2}, {"2027-01-01", 1}};
  Player().DictDecor.Ensure();
  Player().DailyQuestCompleted.Ensure() = {"b", "a", "b"};
  Player().IAPHistories = {{kNoon, "x"}};
  Player().CollectedCoin = 7;
  Player().SCWeekReward.emplace();
  Player().Coin = 11;
  Player().Diamond = 12;
  PlayerPref::Save();

  // DictDecor was touched and is {}, while PaintProcess was not and is null. The second b is
  // dropped, and CollectedCoin and SCWeekReward do not appear, as they are not stored.
  const std::string expected =
      R"({"DailyTryCounts":{"2027-03-09":2,"2027-01-01":1},"CurrGoldenTileQuestIndex":0,)"
      R"("CurrGoldenTile":0,"Level":0,"Coin":11,"Life":5,"Diamond":12,"SuperUndo":0,"Undo":0,)"
      R"("Shuffle":0,"JourneyChest":0,"LevelChest":0,"TimeStartRefill":0,"LastTimeFullLife":0,)"
      R"("SelectedThemeId":0,"IsWaitingNewPicture":false,"PlayOnAdsCount":0,"ShuffleAdsCount":0,)"
      R"("FreeLifeAdsCount":0,"LastPlayOnAds":0,"LastFreeLifeAds":0,"CurrentBuidingIndex":0,)"
      R"("GoldReverse":0,"TimeStartInfinityLife":0,"InfinityLifeDuration":0,)"
      R"("TimeStartGoldenTileQuest":0,"PaintProcess":null,"DictDecor":{},)"
      R"("CurrentDailyCompleted":0,"DailyQuestCompleted":["b","a"],"DailyQuestUnlocked":null,)"
      R"("LastDailyQuestReward":0,"TimeStartWinStreak":0,"CurrentWinStreak":0,"TimeStartLucky":0,)"
      R"("LuckyIndex":0,"LevelTryCounts":null,"IAPHistories":[{"time":1804680000000,"id":"x"}],)"
      R"("NoAdsPurchased":false,"TimeStartSale":0,"LastCapturePath":null,"PlayedVersion17":false,)"
      R"("LastShuffleAd":0,"HasShowDecorTut":false,"LastX2WinStreakAd":0,"X2WinStreakAdCount":0,)"
      R"("LastShowRate":0,"ShowRateCount":0,"TimeStartFrogEvent":0,"CurrentFrogIndex":0,)"
      R"("FrogEventPlayCount":0,"ChangeNameCount":0,"CollectedFrogGiftIndex":0,)"
      R"("ChangeNewStorageDecorImage":false,"Sequence":0,"LastShareFB":0,"ShareFBCount":0,)"
      R"("LastInviteFB":0,"InviteFBCount":0,"LastWinStreak":0})";
  EXPECT_EQ(StoredDocument("player_pref"), expected);
  Launch();
  EXPECT_EQ(ToJsonText(Player()), expected);
}

TEST_F(Prefs, OnlyThePlayersSaveRaisesTheSequenceAndAfterStoringIt) {
  Player().Sequence = 7;
  PlayerPref::Save();
  SettingPref::Save();
  RemotePref::Save();
  EXPECT_EQ(Player().Sequence, 8);
  // The text is made before the count rises, so the file holds 7 and memory 8. The saves of the
  // other two documents add nothing.
  EXPECT_THAT(StoredDocument("player_pref"), HasSubstr(R"("Sequence":7,)"));
  EXPECT_EQ(StoredDocument("remote_pref"),
            R"({"UserInfo":null,"AccessToken":null,"LaunchCount":0,"FacebookId":null})");
}

TEST_F(Prefs, OpenSslAndTheGameReadEachOthersEntries) {
  LaunchWith(FileWith(OpenSsl("-e", R"({"Coin":4242})")));
  EXPECT_EQ(Player().Coin, 4242);
  PlayerPref::Save();
  EXPECT_THAT(OpenSsl("-d", *ParseTextMap(folder.Read("prefs.json")).Find(kPlayerKey)),
              HasSubstr(R"("Coin":4242,)"));
}

TEST_F(Prefs, WhatIsDamagedIsKeptAndGivesWayToTheLastGoodCopyOrAFirstRun) {
  const std::string good = EncryptUtils::Encrypt(R"({"Coin":1,"Level":99})");
  const std::string copy = FileWith(EncryptUtils::Encrypt(R"({"Level":30})"));
  const std::vector<std::string> files = {"", std::string(64, '\0'), "[]",
                                          FileWith(good).substr(0, 40)};
  // The last one fails at Coin, after a readable Level of 99. The level expected below is 30 or 0,
  // so nothing of a half-read document may stay.
  const std::vector<std::string> entries = {"!!!",
                                            good.substr(0, 12),
                                            "AAAAAAAAAAA=",
                                            EncryptUtils::Encrypt("{"),
                                            EncryptUtils::Encrypt("[1]"),
                                            EncryptUtils::Encrypt(R"({"Level":99,"Coin":"many"})")};

  for (const bool hasCopy : {true, false}) {
    const auto launchAndSave = [&](const std::string& file) {
      Quit();
      // Leftovers of the last round would offer a copy where none is meant, or take the name
      // damaged-1.
      std::filesystem::remove(folder.PathOf("prefs.json.bak"));
      std::filesystem::remove(folder.PathOf("prefs.json.damaged-1"));
      if (hasCopy) folder.Write("prefs.json.bak", copy);
      LaunchWith(file);
      EXPECT_EQ(Player().Level, hasCopy ? 30 : 0) << file;
      // The copy has no Life but counts as an existing entry, hence 0; a first run gives 5.
      EXPECT_EQ(Player().Life, hasCopy ? 0 : 5) << file;
      EXPECT_GT(log::Count(log::Level::Warning), 0) << file;
      PlayerPref::Save();
    };
    for (const std::string& file : files) {
      launchAndSave(file);
      EXPECT_EQ(FileSystem::Real().Read(folder.PathOf("prefs.json.damaged-1")), file);
    }
    for (const std::string& entry : entries) {
      launchAndSave(FileWith(entry));
      // A single bad entry stays inside prefs.json under a longer name, whereas a whole bad file
      // gets a file of its own.
      EXPECT_THAT(ParseTextMap(folder.Read("prefs.json")).Find(kPlayerKey + ".damaged-1"),
                  testing::Pointee(entry));
    }
  }
}

TEST_F(Prefs, AnEntryWhoseNameIsDamagedComesBackFromTheLastGoodCopy) {
  Player().Level = 12;
  PlayerPref::Save();
  std::string file = folder.Read("prefs.json");
  // The entry cannot be found now, which by itself would look like a first run at level 0; the
  // copy left by the save prevents that.
  file[file.find(kPlayerKey)] = 'X';
  LaunchWith(file);
  EXPECT_EQ(Player().Level, 12);
}

TEST_F(Prefs, AThrowAwayRunStartsFromTheSaveAndLeavesItAlone) {
  Player().Level = 12;
  PlayerPref::Save();
  const std::string saved = folder.Read("prefs.json");

  Launch({.throwAway = true});
  EXPECT_EQ(Player().Level, 12);
  Player().Level = 13;
  PlayerPref::Save();
  Quit();
  // Level 13 lived in the throw-away run alone: neither its save nor its quit touched the two
  // files.
  EXPECT_EQ(folder.Read("prefs.json"), saved);
  EXPECT_EQ(folder.Read("prefs.json.bak"), saved);
}

TEST_F(Prefs, AnotherCipherKeyStartsAfreshWithoutLosingTheSave) {
  Player().Level = 12;
  PlayerPref::Save();
  folder.Write("settings.json", R"({"cipherKey": "another"})");
  Launch();
  EXPECT_EQ(Player().Level, 0);
  // This save under the other key must not replace the first one, which is found again at level 12
  // when the old key returns.
  PlayerPref::Save();

  folder.Write("settings.json", "{}");
  Launch();
  EXPECT_EQ(Player().Level, 12);
}

}  // namespace
}  // namespace pellora
