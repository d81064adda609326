/*
 * Plays whole rounds against the daily blind box: two songs drawn for one calendar day, whose
 * stars together complete the box and begin a period of double coins. The fixture writes that
 * day's songs and stars into the save, starts the game and opens the box's window. The tests then
 * move the shared clock over midnight, back a day or past the end of the period. Box records carry
 * their day in the key, so stars are checked under the day they were earned for. Settings and
 * saved values that a test needs at the start are written before OpenBox, which launches the game.
 */
#include "core/tables/global_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "journeys/result_journey.h"

namespace lanefall {
namespace {

using namespace RecordKey;

// Day keys end in the date without leading zeros, as in "_6/15/2026", while the clock is set from
// ISO text such as "2026-06-15T23:59:30".
class BlindBox : public ResultJourney {
 protected:
  // Both are locked.
  static constexpr int kSong1 = 1005, kSong2 = 1007;

  static DailyBlindBoxMgr& Box() { return DailyBlindBoxMgr::Instance(); }
  // The parsed time is dereferenced unchecked, so the text must be a valid local time.
  static void SetNow(std::string_view time) { Shared<Clock>().SetNow(*ParseLocalTime(time)); }

  // The songs are written rather than left to the draw, so a test knows which song is behind which
  // button. Four stars complete the box: (3, 1) opens it complete, while (0, 2) lacks two.
  void OpenBox(int starsOfSong1 = 0, int starsOfSong2 = 0) {
    Save().SetString("HasSongRandom_6/15/2026", fmt::format("{}/{}", kSong1, kSong2));
    Save().SetInt(fmt::format("dailySongStar{}_6/15/2026", kSong1), starsOfSong1);
    Save().SetInt(fmt::format("dailySongStar{}_6/15/2026", kSong2), starsOfSong2);
    Save().SetInt("DailyUsedLimitTimeFree_6/15/2026", 1);
    StartAsRegular();
    for (const int song : {kFirstSong, kSong1, kSong2}) ReplaceChart(song, ShortChart());
    Step(0.5);
    Tap("DailyBlindBox");
    WaitFor("DailyBlindBoxWnd");
  }

  // Back at home, where the box offers itself after a result.
  void GoHome() {
    Tap("BottomA/BackButton");
    WaitFor("DailyBlindBoxWnd");
    Tap("DailyBlindBoxWnd/Med/DailyBlindBox/CencelBtn");
    WaitFor("MainWnd");
  }

  // As a multiple of the song's reward.
  int PayOfARound() {
    // The balance is read before the round is won, as the pay is what the result adds to it. The
    // division is a whole one: 1 is the plain reward, 2 the doubled one.
    const int coins = Records().Game_Coin();
    Win();
    return ShownCoins(coins) / Round().playSongData->Reward;
  }
};

TEST_F(BlindBox, TwoSongsDoubleTheCoinsUntilThePeriodEndsAcrossARestart) {
  OpenBox();
  Tap("PlayGameBtn01");
  EXPECT_EQ(PayOfARound(), 1);
  EXPECT_TRUE(TextShown("Earn 4 stars for double coins"));
  EXPECT_FALSE(Shown("GetBtn"));

  // Coming home from a result offers the box by itself.
  Tap("BottomA/BackButton");
  // The first round brought three stars, one short of the four, so the second song's round
  // completes the box.
  WaitFor("MusicStarList1/3/Won");
  Tap("PlayGameBtn02");
  EXPECT_EQ(PayOfARound(), 1) << "the round that completes the box is paid before the period begins";
  // The period lasts thirty minutes and has just begun, so the countdown reads between 29:50 and
  // 29:59.
  EXPECT_THAT(TextOf("TopA/DailyBlindBoxCountDownPopWnd/Plate"), testing::StartsWith("29:5"));
  EXPECT_TRUE(IsLocked(kSong1) && IsLocked(kSong2));

  Tap("DailyBlindBoxItemCell/Card/GetBtn");
  Tap("BlindBoxRewardWnd/Panel/GetBtn");
  EXPECT_EQ(PayOfARound(), 2);

  Quit();
  // At 10:20 ten minutes and some seconds are left, which puts the end between 10:30 and 10:31.
  // The 10:32 set further down is therefore past it.
  settings.clock = ParseLocalTime("2026-06-15T10:20:00");
  StartAtHome();
  EXPECT_THAT(TextOf("DailyBlindBoxCountDownPopWnd/CountDownText"), testing::StartsWith("10:"));
  LoadSong(kFirstSong, ShortChart());
  EXPECT_TRUE(Shown("DoubleGoldWnd/CountDownBG/CountDownTime"));
  EXPECT_EQ(PayOfARound(), 2);

  SetNow("2026-06-15T10:32:00");
  Step(0.1);
  EXPECT_FALSE(Shown("DailyBlindBoxCountDownPopWnd"));
  Tap("BottomA/ReplayButton");
  EXPECT_EQ(PayOfARound(), 1);
}

// The second song's two stars and the three won here make five, enough for the box of the 15th.
// They must not count for the 16th, whose box is still at zero when the result shows.
TEST_F(BlindBox, ARoundOverMidnightCompletesTheBoxOfTheDayItBegan) {
  OpenBox(0, 2);
  SetNow("2026-06-15T23:59:30");
  Tap("PlayGameBtn01");
  WaitForRound();
  SetNow("2026-06-16T00:00:30");
  Win();

  EXPECT_EQ(Box().GetStarCount("6/15/2026"), 5);
  EXPECT_EQ(Box().GetStarCount(), 0);
  EXPECT_TRUE(Box().IsDoubleTime());
  EXPECT_TRUE(Shown("StarProgessSliderBar/StarList/4/Won"));
  EXPECT_TRUE(TextShown("Box complete!"));
}

// Once the box is complete its songs count as ordinary rounds, also one that began before midnight: it keeps
// its stars and best score, and a first three-star clear brings the gold rain.
TEST_F(BlindBox, ARoundOfACompleteBoxOverMidnightKeepsItsRecordsAndItsGoldRain) {
  // Marks the box's reward as already given, and the song as unlocked, before the launch reads the
  // save.
  Save().SetInt(RecordStore::GetKey(kUnlockSongList, kSong1), 1);
  Save().SetInt("isGiveDailyBoxReward_6/15/2026", 1);
  OpenBox(3, 1);
  SetNow("2026-06-15T23:59:00");
  const int coins = Records().Game_Coin();
  Tap("PlayGameBtn01");
  WaitForRound();
  SetNow("2026-06-16T00:00:30");
  // Plays on in steps of a tenth of a second until the gold rain begins, so that the test fails
  // here if the round ends without one.
  WaitUntil([&] {
    Game().Play(0.1);
    return Stage() == GameStage::GoldDown;
  });
  Win();

  EXPECT_EQ(Records().GetRecordDataInt(kSongStarList, kSong1), 3);
  EXPECT_EQ(Records().GetRecordDataInt(kSongBestScore, kSong1), Round().Score());
  EXPECT_GT(Round().GoldNum(), 0);
  // The song's reward is counted once: a box completed earlier brings this round no doubling.
  EXPECT_EQ(ShownCoins(coins),
            Round().playSongData->Reward + Round().GoldNum() * ConfigInt(ConfigEntry::kCoinsPerGoldTile));
  EXPECT_TRUE(TextShown("New best"));
}

// A replay from the result of a box round after midnight is the new day's round, and that day's box does not
// hold the song: an ordinary round, whose stars the song's card shows and whose score is no best.
TEST_F(BlindBox, ASongReplayedFromItsResultAfterMidnightIsAnOrdinaryRound) {
  // Far above what the short chart can score, so a changed best score could only come from a wrong
  // write.
  constexpr int kUnbeaten = 100000;
  Save().SetInt(RecordStore::GetKey(kUnlockSongList, kSong1), 1);
  Save().SetInt(RecordStore::GetKey(kSongBestScore, kSong1), kUnbeaten);
  OpenBox();
  SetNow("2026-06-15T23:59:00");
  Tap("PlayGameBtn01");
  Win();
  EXPECT_EQ(Box().SongStars(kSong1, "6/15/2026"), 3);

  SetNow("2026-06-16T00:00:30");
  Tap("BottomA/ReplayButton");
  Win();
  EXPECT_FALSE(TextShown("New best"));
  EXPECT_FALSE(Shown("DailyBlindBoxItemCell"));
  EXPECT_EQ(Box().SongStars(kSong1, "6/16/2026"), 0);
  EXPECT_EQ(Records().GetRecordDataInt(kSongBestScore, kSong1), kUnbeaten);
  GoHome();
  EXPECT_TRUE(Shown(Card(kSong1, "Marks/StarGroup/3/Won")));
}

// The ad that unlocks a song of a complete box ends after midnight, and the new day's box holds other songs.
TEST_F(BlindBox, ASongUnlockedByAnAdAcrossMidnightKeepsItsRecordsOnItsCard) {
  settings.ads = AdsSetting::Fill;
  Save().SetInt(RecordStore::GetKey(kUnlockSongList, kSong1), 1);
  // Fixes the next day's songs too, as a draw might otherwise pick the song that is being
  // unlocked.
  Save().SetString("HasSongRandom_6/16/2026", "1002/1004");
  OpenBox(3, 1);
  Step(3);
  SetNow("2026-06-15T23:59:50");
  Tap("PlayVideoBtn02");
  SetNow("2026-06-16T00:00:10");
  Step(2.5);
  CloseAd();
  Win();

  EXPECT_TRUE(TextShown("New best"));
  EXPECT_EQ(Records().GetRecordDataInt(kSongBestScore, kSong2), Round().Score());
  EXPECT_EQ(Box().SongStars(kSong2, "6/16/2026"), 0);
  GoHome();
  EXPECT_TRUE(Shown(Card(kSong2, "Marks/StarGroup/3/Won")));
}

// Yesterday's box is prepared with two stars for song 1004, in second place. One step with the
// window open must swap today's songs for it, and light its second star but not its third.
TEST_F(BlindBox, TheClockPutBackADayBringsBackThatDaysSongsAndStars) {
  Save().SetString("HasSongRandom_6/14/2026", "1002/1004");
  Save().SetInt("dailySongStar1004_6/14/2026", 2);
  OpenBox(0, 1);
  SetNow("2026-06-14T10:00:00");
  Step(0.1);
  EXPECT_EQ(TextOf("SongName02"), SongDataManager::Instance().GetItem(1004)->Name);
  EXPECT_TRUE(Shown("MusicStarList2/2/Won"));
  EXPECT_FALSE(Shown("MusicStarList2/3/Won"));
}

// Three seconds before midnight the play button gives a notice instead of a round, and the old
// stars stay. The step of 3.5 seconds then crosses midnight. The new songs are a real draw, so
// their names are looked up, not written here.
TEST_F(BlindBox, TheWindowRestsBeforeMidnightAndThenShowsTheNewDay) {
  OpenBox(3, 0);
  SetNow("2026-06-15T23:59:57");
  Tap("PlayGameBtn01");
  EXPECT_TRUE(TextShown("A new box is on its way. One moment."));
  EXPECT_TRUE(Shown("Progress/StarList/3/Won"));

  Step(3.5);
  EXPECT_FALSE(Shown("Progress/StarList/1/Won"));
  EXPECT_EQ(TextOf("SongName01"), SongDataManager::Instance().GetItem(Box().SongDataList()[0])->Name);
  EXPECT_NE(Records().GetRecordDataForDayStr(kHasSongRandom), "");
}

// Three stars and one complete the box, so its unlocked song offers plain play and the locked one
// does not.
TEST_F(BlindBox, ALockedSongOfACompleteBoxIsUnlockedByAnAd) {
  settings.ads = AdsSetting::Fill;
  Save().SetInt(RecordStore::GetKey(kUnlockSongList, kSong1), 1);
  OpenBox(3, 1);
  EXPECT_TRUE(Shown("PlayGameBtn01"));
  EXPECT_FALSE(Shown("PlayGameBtn02"));

  // Starting the second preview must stop the first, so just one wave is left showing.
  Tap("PlayTryListenBtn01");
  Tap("PlayTryListenBtn02");
  EXPECT_FALSE(Shown("BilndBox01_Wave"));
  EXPECT_TRUE(Shown("BilndBox02_Wave"));

  Step(3);
  Tap("PlayVideoBtn02");
  CloseAd();
  WaitForRound();
  EXPECT_EQ(SongId(), kSong2);
  EXPECT_FALSE(IsLocked(kSong2));
}

}  // namespace
}  // namespace lanefall
