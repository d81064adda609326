/*
 * Plays rounds by writing their outcome straight into the round's singleton, stores them, and
 * reads back what the records, the star total and the coins became. The fixture's song is the one
 * in play, so changing its id turns both the storing and the reading to another song. Several
 * cases repeat a result to show that it counts once.
 */
#include "play/round/round_records.h"

#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "play/round/star_milestones.h"
#include "support/resources_test.h"

namespace lanefall {
namespace {

using namespace RecordKey;
using testing::ElementsAre;
using testing::Pair;

class RoundRecordsTest : public ResourcesTest {
 protected:
  RoundRecordsTest() {
    song.SongId = 7;
    song.Reward = 100;
  }

  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
  static GameDataMgr& Round() { return GameDataMgr::Instance(); }
  int Stored(const char* key) const { return Records().GetRecordDataInt(key, song.SongId); }

  // The score, stars and progress go in after Init, so nothing that Init sets can overwrite them,
  // and before StoreRound, which gets just the mode and level as arguments.
  void Finish(int score, int stars, float progress, GameMode mode = GameMode::normal, int level = 0) {
    Round().playSongData = &song;
    Round().Init();
    Round().SetScore(score);
    Round().SetGameStar(stars);
    Round().gameProcess = progress;
    StoreRound(mode, level);
  }

  // Sets the star total outright instead of earning it, then returns a copy of the rewards that
  // this one call granted; a call that grants nothing gives an empty map.
  static std::map<int, int> GrantAt(int stars) {
    Records().SetGame_Star(stars);
    GrantStarMilestones();
    return Records().GetRewardDict;
  }

  SongData song;
};

TEST_F(RoundRecordsTest, KeepsTheBestAndCountsEachStarOnce) {
  // 100 coins times 0.555 is 55.5, and the fraction is dropped.
  Finish(40, 1, 0.555f);
  EXPECT_EQ(Records().Game_Coin(), 55);
  Finish(90, 3, 1);
  EXPECT_TRUE(Round().newScore && Round().isFirstTStar);
  // An equal score is no new record, and three stars a second time are no first.
  Finish(90, 3, 1);
  EXPECT_FALSE(Round().newScore || Round().isFirstTStar);
  Finish(10, 0, 0.1f);

  EXPECT_EQ(Stored(kSongBestScore), 90);
  EXPECT_EQ(Stored(kSongStarList), 3);
  // Of 1, 3, 3 and 0 stars the total takes 1 and then the 2 that are new, not 7.
  EXPECT_EQ(Records().Game_Star(), 3);
  EXPECT_EQ(Records().GetRecordDataForDayInt(kStartGameGetFullStarCount), 3);
}

// Until it is unlocked: the free period lends a song, but keeps what the rounds earned on it.
TEST_F(RoundRecordsTest, ALockedSongsStarsStayOutOfTheTotal) {
  song = *SongDataManager::Instance().GetItem(1005);
  ASSERT_TRUE(GlobalFunc::IsSongLocked(song));
  Finish(10, 2, 0.7f);
  EXPECT_EQ(Stored(kSongStarList), 2);
  EXPECT_EQ(Records().Game_Star(), 0);

  // A second unlocking must not add the two stars again.
  for (int twice = 0; twice < 2; ++twice) GlobalFunc::MarkSongUnlocked(song.SongId);
  EXPECT_EQ(Records().Game_Star(), 2);
  Finish(10, 3, 1);
  EXPECT_EQ(Records().Game_Star(), 3);
}

TEST_F(RoundRecordsTest, ABlindBoxRoundGoesToTheBoxAlone) {
  DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
  box.Init();
  song.SongId = box.SongDataList()[0];
  box.SetIsPlayDailyBox(true);
  box.StampBoxDay();
  Finish(70, 3, 1);
  EXPECT_EQ(box.SongStars(song.SongId), 3);
  EXPECT_TRUE(Round().newScore);
  EXPECT_EQ(Stored(kSongStarList), 0);
  EXPECT_FALSE(Round().isFirstTStar);
}

// A box completed on the day the round began makes it an ordinary round, however late it ends.
TEST_F(RoundRecordsTest, ARoundOfACompleteBoxKeepsItsRecordsAcrossMidnight) {
  const struct {
    const char *start, *end;
    int songId;
  } rounds[] = {{"2026-06-15T22:00:00", "2026-06-15T22:03:00", 7},
                {"2026-06-15T23:59:00", "2026-06-16T00:00:30", 8}};
  for (const auto& [start, end, songId] : rounds) {
    SCOPED_TRACE(start);
    song.SongId = songId;
    Restart();
    Shared<Clock>().SetNow(*ParseLocalTime(start));
    DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
    box.Init();
    // The comparison serves as an index: 3 stars go to the first song of the box and 1 to the
    // second.
    for (const int stars : {3, 1}) box.StoreRound(box.SongDataList()[stars == 1], 100, stars);
    box.SetIsPlayDailyBox(true);
    box.StampBoxDay();

    // The day is stamped before the clock moves, so the second case starts on the 15th and is
    // stored on the 16th.
    Shared<Clock>().SetNow(*ParseLocalTime(end));
    Finish(418, 3, 1);
    EXPECT_EQ(Stored(kSongBestScore), 418);
    EXPECT_EQ(Stored(kSongStarList), 3);
    EXPECT_TRUE(Round().isFirstTStar) << "the gold rain follows";
    EXPECT_EQ(box.SongBestScore(song.SongId, "6/15/2026"), 0);
  }
}

TEST_F(RoundRecordsTest, EndlessEarnsUpToThreeCrownsAndIsPaidWhenLost) {
  Finish(1, 0, 0.4f, GameMode::endless, 2);
  // Storing an endless round pays nothing; the coins come with the separate call.
  EXPECT_EQ(Records().Game_Coin(), 0);
  PayEndlessRound(2);
  EXPECT_EQ(Records().Game_Coin(), 120);

  // Level 5 is cut to three crowns, repeating it adds none, and level 1 takes none away.
  for (const int level : {5, 5, 1}) Finish(1, 0, 1, GameMode::endless, level);
  EXPECT_EQ(Stored(kSongCrownList), 3);
  EXPECT_EQ(Records().Game_Crown(), 3);
}

// The table begins: 50 coins at 3 stars, song 1007 at 6, 100 coins at 10, a skin at 15.
TEST_F(RoundRecordsTest, MilestonesAreGrantedOnce) {
  EXPECT_THAT(GrantAt(10),
              ElementsAre(Pair(MilestoneReward::kCoins, 150), Pair(MilestoneReward::kSong, 1007)));
  EXPECT_TRUE(GlobalFunc::IsSongUnlocked(1007));
  EXPECT_TRUE(GrantAt(14).empty());
  EXPECT_EQ(Records().GetRecordDataInt(kUnlockRoleSkinList, GrantAt(15).at(MilestoneReward::kSkin)), 1);
  EXPECT_EQ(Records().Game_Coin(), 150);
}

TEST_F(RoundRecordsTest, CoinsStandInForAnOwnedSongAndFollowTheTable) {
  GlobalFunc::MarkSongUnlocked(1007);
  // 50 coins for 3 stars, and 150 in place of the song at 6.
  EXPECT_THAT(GrantAt(6), ElementsAre(Pair(MilestoneReward::kCoins, 50 + 150)));

  // It ends at 70.
  GrantAt(70);
  EXPECT_TRUE(GrantAt(79).empty());
  // 91 stars are worth two more payments, but a call hands out one, so the third finds nothing.
  for (int extra = 0; extra < 2; ++extra)
    EXPECT_THAT(GrantAt(91), ElementsAre(Pair(MilestoneReward::kCoins, 150)));
  EXPECT_TRUE(GrantAt(91).empty());
}

}  // namespace
}  // namespace lanefall
