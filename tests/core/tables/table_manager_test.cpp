/*
 * Tests the managers that load tables and answer by key: songs, charts, configuration entries,
 * click effects. Most tests place text in the texts map under the table's path before the first
 * use of its manager, then call Reload() after a change. They pin what callers lean on: rows stay
 * readable after a reload, and a damaged table gives way to the last good copy. The last test
 * reads the game's own tables instead.
 */
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/note_data.h"
#include "core/tables/prop_data.h"
#include "core/tables/reward_data.h"
#include "core/tables/skin_data.h"
#include "core/tables/song_data.h"
#include "core/tables/style_data.h"
#include "core/tables/tip_data.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using TableManagerTest = CoreTest;

TEST_F(TableManagerTest, FindsRowsByKeyAndKeepsThemAcrossAReload) {
  // The keyless row counts among the three but cannot be found by key. Of the two rows with key 1,
  // GetSongBySongId gives the first and GetItem the second.
  texts["Tables/SoundData_ip"] = Table("SongId|Name\n1|first\n|keyless\n1|second");
  texts["Tables/SoundData_jp"] = Table("SongId|Name\n2|other");
  SongDataManager& songs = SongDataManager::Instance();
  EXPECT_EQ(songs.GetAllCount(), 3);
  EXPECT_EQ(songs.GetItem(0), nullptr);
  EXPECT_EQ(songs.GetSongBySongId(1)->Name, "first");
  const SongData* kept = songs.GetItem(1);

  SongDataManager::debugStr() = "SoundData_jp";
  songs.Reload();
  EXPECT_FALSE(songs.ContainsItem(1));
  EXPECT_EQ(songs.GetItem(2)->Name, "other");
  // A row pointer taken before the reload must still be readable, since callers may hold one.
  EXPECT_EQ(kept->Name, "second");

  SongDataManager::debugStr() = "Missing";
  songs.Reload();
  EXPECT_EQ(songs.GetAllCount(), 0);
}

TEST_F(TableManagerTest, ATableThatCannotBeReadGivesWayToTheLastGoodCopy) {
  SongDataManager::debugStr() = "SoundData_test";
  texts["Tables/SoundData_test"] = Table("Nothing|Known\n1|a");
  shippedTexts["Tables/SoundData_test"] = Table("SongId|Name\n1|shipped");
  SongDataManager& songs = SongDataManager::Instance();
  EXPECT_EQ(songs.GetItem(1)->Name, "shipped");

  texts["Tables/SoundData_test"] = Table("SongId|Name\n2|downloaded");
  songs.Reload();
  EXPECT_EQ(songs.GetItem(2)->Name, "downloaded");
  const SongData* kept = songs.GetItem(2);
  // One text has a key that is no number, the other no known column name. Either way the
  // downloaded copy stays, and the older shipped one does not return.
  for (const std::string damaged : {"SongId|Name\nthree|x", "Nothing|Known\n1|a"}) {
    texts["Tables/SoundData_test"] = Table(damaged);
    songs.Reload();
    EXPECT_EQ(songs.GetAllCount(), 1) << damaged;
    EXPECT_EQ(songs.GetItem(2)->Name, "downloaded") << damaged;
  }
  EXPECT_EQ(kept->Name, "downloaded");

  // Another table has a last good copy of its own.
  SongDataManager::debugStr() = "SoundData_other";
  texts["Tables/SoundData_other"] = Table("Nothing|Known\n1|a");
  songs.Reload();
  // With no good copy of this table the manager ends up empty; it must not show the rows of
  // SoundData_test.
  EXPECT_EQ(songs.GetAllCount(), 0);
}

TEST_F(TableManagerTest, AChartIsReadOnceButAFailureIsTriedAgain) {
  NoteDataManager& charts = NoteDataManager::Instance();
  // The failure is not remembered, so the same call works once the text exists. The text is looked
  // up without the ".txt".
  EXPECT_EQ(charts.Load("Notes/a.txt"), nullptr);
  texts["Notes/a"] = Table("Line|TurningTrack\n1\n2|3,4");
  const std::vector<NoteData>* chart = charts.Load("Notes/a.txt");
  ASSERT_NE(chart, nullptr);
  EXPECT_FALSE(chart->at(0).isTurning());
  EXPECT_TRUE(chart->at(1).isTurning());
  texts.clear();
  // The text is gone, so the same pointer can only come from the chart kept in memory.
  EXPECT_EQ(charts.Load("Notes/a.txt"), chart);
}

TEST_F(TableManagerTest, ConfigEntriesWaitForTheConfigurationAndTakeOverrides) {
  texts["Tables/GlobalData"] = Table("Index|Value|StringValue\n5|3.7|4/x//6");
  Launch::Instance().isConfigFinish = false;
  EXPECT_EQ(ConfigValue(5), 0);
  Launch::Instance().isConfigFinish = true;
  // 3.7 is cut to 3, not rounded to 4.
  EXPECT_EQ(ConfigInt(5), 3);
  // The parts "x" and "" are left out of the list.
  EXPECT_EQ(ConfigIntList(5), (std::vector{4, 6}));
  EXPECT_EQ(ConfigValue(6), 0);

  GlobalDataManager::Instance().SetConfingValue(5, 2);
  EXPECT_EQ(ConfigValue(5), 2);
  // An override of 0 removes the override, so the table's 3.7 shows again.
  GlobalDataManager::Instance().SetConfingValue(5, 0);
  EXPECT_EQ(ConfigValue(5), 3.7f);
}

TEST_F(TableManagerTest, ClickEffectsFollowTheStyleOfTheSelectedSkin) {
  texts["Tables/SkinData"] = Table("SkinId|BgId\n9|11,12,13");
  texts["Tables/ClickEffectData"] =
      Table("SkinId|ClickEffectId|PressEffect|IsRandom\n1|a,b,c|p,q,r,turn\n2|a,b,c|p,q,r|1");
  Records().SetRecordDataInt(RecordKey::kSelectedRoleSkin, 9);
  const ClickEffectData& fixed = *ClickEffectDataManager::Instance().GetItem(1);
  const ClickEffectData& random = *ClickEffectDataManager::Instance().GetItem(2);
  EXPECT_EQ(fixed.GetClickEffectId(), "a");

  // 12 is second among the skin's 11,12,13, so the second name of each list is taken: "b" and "q".
  // The fourth press effect, "turn", is for turning notes; the random row has none and falls back
  // to "q".
  ChangeData style{.Id = 12};
  GameDataMgr::Instance().SetChangeData(&style);
  EXPECT_EQ(fixed.GetClickEffectId(), "b");
  EXPECT_EQ(fixed.GetPressEffect(false), "q");
  EXPECT_EQ(fixed.GetPressEffect(true), "turn");
  EXPECT_EQ(random.GetPressEffect(true), "q");
  std::set<std::string> drawn;
  // With even draws, the chance that 50 of them miss one of the three names is about 5 in a
  // billion.
  for (int i = 0; i < 50; ++i) drawn.insert(random.GetClickEffectId());
  EXPECT_EQ(drawn.size(), 3u);

  // The manager keeps the address passed above, so this edit takes effect without another call,
  // and style must outlive its use. 99 is not in the skin's list, which gives the first name.
  style.Id = 99;
  EXPECT_EQ(fixed.GetClickEffectId(), "a");
}

TEST_F(TableManagerTest, TheGamesTablesHoldWhatTheCodeAsksOfThem) {
  // Read from the source so that an entry added to the header is checked without touching this
  // test.
  const std::string header = ReadFile(SourceFolder() / "src/core/tables/config_entries.h").value();
  for (const std::string& line : Strings::Split(header, '\n')) {
    if (!line.starts_with("inline constexpr int")) continue;
    // stoi skips the space after the equals sign and stops at the semicolon.
    EXPECT_TRUE(GlobalDataManager::Instance().ContainsItem(std::stoi(line.substr(line.find('=') + 1))))
        << line;
  }
  EXPECT_EQ(ItemDataManager::Instance().GetItem(kHoldTileId)->Type, ItemType::press);
  EXPECT_EQ(PropUnlockDataManager::Instance().GetAllCount(), 3);
  for (const PropUnlockData& unlock : PropUnlockDataManager::Instance().GetAllItem()) {
    EXPECT_TRUE(PropDataManager::Instance().ContainsItem(unlock.Reward));
  }
  EXPECT_GT(RewardDataManager::Instance().GetAllCount(), 0);
  EXPECT_GT(GuideTipManager::Instance().GetAllCount(), 0);
  EXPECT_GT(TipDataManager::Instance().GetAllCount(), 0);
}

}  // namespace
}  // namespace lanefall
