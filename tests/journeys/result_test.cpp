/*
 * Plays short rounds to their result window and checks what it pays, offers and leads to: coins,
 * stars, gifts, ads, locked songs, free periods and album songs. Most tests save a player's state,
 * load a song with a short chart, let the bot win, and compare the window with the records and the
 * balance. Coins are noted before the round is won, because ShownCoins compares the balance with
 * that earlier one. Time limits are tested by moving the game's clock and stepping a little, so
 * that the windows take it in.
 */
#include <sqlite3.h>

#include "core/language/language_manager.h"
#include "core/tables/album_data.h"
#include "core/tables/global_data.h"
#include "economy/props/props_mgr.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/storage/files.h"
#include "journeys/result_journey.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "screens/home/albums/album_pop_wnd.h"
#include "support/full_disk.h"

namespace lanefall {
namespace {

using namespace RecordKey;
using namespace std::chrono_literals;
using Result = ResultJourney;

int GiftSkin() { return ConfigInt(ConfigEntry::kGiftSkin); }
int Reward() { return GameDataMgr::Instance().playSongData->Reward; }
// Coins for the gold tiles caught in the round, which come on top of the song's reward.
int GoldRainCoins() { return GameDataMgr::Instance().GoldNum() * ConfigInt(ConfigEntry::kCoinsPerGoldTile); }

TEST_F(Result, TheFirstRunLeadsThroughItsGiftAndHomeToASecondSong) {
  WaitFor("PlayingWnd");
  // Read before the win, which changes the balance.
  const int coins = Records().Game_Coin();
  Win();
  EXPECT_GT(GoldRainCoins(), 0);
  EXPECT_EQ(ShownCoins(coins), Reward() + GoldRainCoins());
  EXPECT_EQ(TextOf("Card/Score"), std::to_string(Round().Score()));
  EXPECT_EQ(TextOf("PerfectCount"), std::to_string(Round().perfectCount));
  EXPECT_TRUE(TextShown("New best"));

  Tap("GiveTrySong/Med/Head/CloseBtn");
  // Closing the offer still gives the skin to the player but does not put it on. The test after
  // this one uses the offer's button, which does.
  EXPECT_EQ(Records().GetRecordDataInt(kUnlockRoleSkinList, GiftSkin()), 1);
  EXPECT_NE(Records().SelectedSkinId(), GiftSkin());

  Tap("BottomA/BackButton");
  // Replaced before the tap, so that the second song is over quickly too.
  ReplaceChart(1002, ShortChart());
  Step(0.5);
  Tap("Song1002/Card/Buttons/PlayBtn");
  Win();
  EXPECT_EQ(SongId(), 1002);
  EXPECT_FALSE(Shown("GiveTrySong"));
}

TEST_F(Result, TheGiftsButtonWearsTheSkinInTheNextSong) {
  // Reaches home without the flags of a regular player, so the gift is still to be given.
  LoadSong(kFirstSong, ShortChart());
  Win();
  Tap("Med/AdBtnGroup/AdBtn");
  WaitForRound();
  EXPECT_EQ(SongId(), 1002);
  EXPECT_EQ(Round().skinData->SkinId, GiftSkin());
  EXPECT_FALSE(Shown("ResultWnd"));
}

TEST_F(Result, StarsLandOneByOneAndTheButtonsLeadOn) {
  StartAsRegular();
  int coins = Records().Game_Coin();
  LoadSong(kFirstSong, ShortChart());
  Win();
  // The marks land about 0.55 seconds apart, so one is seen at first, then two, then three. A
  // longer step here would miss one of the counts.
  for (const std::size_t stars : {1, 2, 3}) {
    EXPECT_EQ(drive::FindAllShown("Won/Mark").size(), stars);
    Step(0.55);
  }
  EXPECT_EQ(ShownCoins(coins), Reward());

  Tap("BottomA/ReplayButton");
  Win();
  EXPECT_EQ(SongId(), kFirstSong);
  // The same chart won again does not beat the score of the first win.
  EXPECT_FALSE(TextShown("New best"));

  TapText("Next song");
  WaitForRound();
  EXPECT_EQ(SongId(), 1002);

  // Leaving before the start earns nothing, whatever the round before did.
  coins = Records().Game_Coin();
  Tap("PrepareRoot/BtnBack");
  WaitFor("ResultWnd");
  EXPECT_EQ(ShownCoins(coins), 0);
  EXPECT_EQ(TextOf("Card/Score"), "0");
  EXPECT_FALSE(Shown("Won/Mark"));
}

// Songs that the home list holds too, and those of the albums alone; at home the blind box is offered.
TEST_F(Result, EveryAlbumLeadsBackToItselfFromAResult) {
  StartAsRegular();
  for (const AlbumData& album : AlbumDataManager::Instance().GetAllItem()) {
    const auto& songs = SongAlbumDataManager::Instance().GetAllItem();
    // Takes the album's first song in the table. An album without one stops the test.
    const auto song = std::ranges::find(songs, album.Id, &SongAlbumData::AlbumType);
    ASSERT_NE(song, songs.end()) << album.Id;
    // Gives the card its play button, whatever the song would otherwise cost.
    GlobalFunc::MarkSongUnlocked(song->SongId);
    ReplaceChart(song->SongId, ShortChart());
    GlobalFunc::OpenWnd<AlbumPopWnd>(&album);
    Tap(fmt::format("AlbumPopWnd/Scroll View/Song{}/Card/Buttons/PlayBtn", song->SongId));
    Win();
    EXPECT_EQ(SongId(), song->SongId);
    Step(1.5);
    // A fourth round offers the free period.
    if (Shown("LimitTimeFreeWnd")) Tap("LimitTimeFreeWnd/Panel/CloseBtn");
    Tap("BottomA/BackButton");
    WaitFor("MainWnd");
    // Time for the blind box to open by itself over the album. It has to be closed before the
    // album's own back button is tapped.
    Step(1);
    if (Shown("DailyBlindBoxWnd")) {
      Tap("DailyBlindBoxWnd/Med/DailyBlindBox/CencelBtn");
      Step(0.5);
    }
    ASSERT_TRUE(Shown("AlbumPopWnd")) << album.Id;
    // The window must be that of the same album, and not merely some album.
    EXPECT_EQ(TextOf("AlbumPopWnd/BG2/popText"), LanguageManager::GetString(album.AlbumName));
    Tap("AlbumPopWnd/BG2/BackBtn");
    Step(0.5);
  }
}

// The coins in the file itself, as another program reads them while the game runs.
int StoredCoins(const std::filesystem::path& data) {
  sqlite3* database = nullptr;
  const std::filesystem::path file = data / "preferences.db";
  int coins = -1;
  // Read-only, so that looking does not create a database or change the one that the game has
  // open.
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM preferences WHERE key = 'Coin'", -1, &read, nullptr);
    coins = sqlite3_step(read) == SQLITE_ROW ? sqlite3_column_int(read, 0) : 0;
    sqlite3_finalize(read);
  }
  // Also reached when opening failed, since SQLite may hand out a handle even then, and closing a
  // null one does nothing.
  sqlite3_close(database);
  return coins;
}

TEST_F(Result, OnAFullDiskTheResultSaysItsCoinsAreNotKeptUntilThereIsRoomAgain) {
  StartAsRegular();
  const int coins = Records().Game_Coin();
  const std::string unsaved = LanguageManager::GetString("result_unsaved");
  LoadSong(kFirstSong, ShortChart());
  // Held in an optional so that the disk can be given room again in the middle of the test. It
  // begins after loading, which leaves the earlier saves on the disk.
  auto full = std::make_optional<FullDisk>();
  Win();
  // The window and the balance in memory have already grown by the reward, while the file below
  // must still hold the old number.
  const int earned = ShownCoins(coins);
  EXPECT_GT(earned, 0);
  EXPECT_TRUE(TextShown(unsaved));
  EXPECT_EQ(StoredCoins(settings.data), coins);

  // While the disk stays full the game keeps trying, and once there is room the coins are stored.
  Step(10);
  EXPECT_TRUE(TextShown(unsaved));
  full.reset();
  // The game has to save again by itself within this time, as nothing is tapped.
  Step(6);
  EXPECT_FALSE(TextShown(unsaved));
  EXPECT_EQ(StoredCoins(settings.data), coins + earned);

  // A result with room to spare says nothing of it.
  Tap("BottomA/ReplayButton");
  Win();
  EXPECT_FALSE(TextShown(unsaved));
}

// Room would not help a save that cannot be written at all, so the result does not ask for it.
TEST_F(Result, WithNowhereToWriteTheResultSaysItsCoinsCannotBeSavedWithoutAskingForRoom) {
  // A plain file stands where the data folder's parent should be, so no folder can be made beneath
  // it. This fails for a user with full rights as well, which removing write permission might not.
  ReplaceFile(temp.Path() / "file", "");
  settings.data = temp.Path() / "file" / "data";
  StartAsRegular();
  LoadSong(kFirstSong, ShortChart());
  Win();
  EXPECT_TRUE(TextShown(LanguageManager::GetString("result_unkept")));
  EXPECT_FALSE(TextShown(LanguageManager::GetString("result_unsaved")));
}

TEST_F(Result, DoubledCoinsShowTheGoldRainOnce) {
  // Starts a double-coin period before the launch, which the clock is later moved past.
  Save().SetString(kDailyFinalTime, "6/15/2026 9:45:00 AM");
  StartAsRegular();
  const int coins = Records().Game_Coin();
  // Not the first song, on which a regular player has three stars already and gets no gold rain.
  LoadSong(1002, ShortChart());
  // Plays in short pieces, so that the clock can be moved just as the gold rain begins and before
  // the result is shown.
  WaitUntil([&] {
    Game().Play(0.1);
    return Stage() == GameStage::GoldDown;
  });
  // The period ends between the pay and the result.
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-15T10:20:00"));
  Win();
  EXPECT_GT(GoldRainCoins(), 0);
  // The reward counts twice and the gold rain once. With a reward of 20 and 15 coins of rain that
  // is 55, and not 70.
  EXPECT_EQ(ShownCoins(coins), 2 * Reward() + GoldRainCoins());
}

TEST_F(Result, TheCoinPropIsSeenDoublingTheReward) {
  StartAsRegular();
  const int coins = Records().Game_Coin();
  LoadSong(kFirstSong, ShortChart());
  // Set once the round is loaded and before it is won. It relies on the coin prop being the last
  // of the sorted ones.
  PropsMgr::Instance().SetUsingProp(PropsMgr::SortedProps().back());
  Win();
  // Read at once, while the plain reward with its plus sign is still on show. ShownCoins then
  // waits and finds the doubled sum.
  EXPECT_EQ(TextOf("Coins/Reward"), fmt::format("+{}", Reward()));
  EXPECT_EQ(ShownCoins(coins), 2 * Reward());
}

TEST_F(Result, AnEndlessRoundShowsItsCrowns) {
  // The mode is stored per song and must be there before the song is loaded.
  Save().SetInt(RecordStore::GetKey(kSongListMode, kFirstSong), static_cast<int>(GameMode::endless));
  StartAsRegular();
  const int coins = Records().Game_Coin();
  LoadSong(kFirstSong, ShortChart());
  while (GameLogic::Instance().EndlessNowLevel() < 2) Game().Play(0.1);
  // The bot stops after two endless levels, so the tiles that follow are missed and the round ends
  // by itself.
  WaitFor("ResultWnd");

  EXPECT_GE(ShownCoins(coins), 100);
  // The sum stands without the plus sign, and the crowns take the place of the stars: two levels
  // done give two crowns won and the third not.
  EXPECT_NE(TextOf("Coins/Reward").front(), '+');
  EXPECT_TRUE(Shown("Crown2/Won"));
  EXPECT_FALSE(Shown("Crown3/Won"));
  EXPECT_FALSE(Shown("StarGroup"));
}

TEST_F(Result, TheRewardWaitsForTheInterstitialAndAnAdUnlocksTheNextSong) {
  settings.ads = AdsSetting::Fill;
  StartAsRegular();
  // Makes the gift due again, though StartAsRegular had marked it as given. Even so, this result
  // must not offer it after an interstitial.
  Records().SetRecordDataInt(kGiveFreeSkin, 0);
  const int coins = Records().Game_Coin();
  LoadSong(1004, ShortChart());
  Win();
  WaitFor("HouseAd");
  // The stars wait behind the ad, so that the player does not miss them.
  EXPECT_FALSE(Shown("Won/Mark"));
  CloseAd();
  EXPECT_EQ(ShownCoins(coins), Reward() + GoldRainCoins());
  EXPECT_FALSE(Shown("GiveTrySong"));

  // The song between the two takes coins.
  ASSERT_TRUE(IsLocked(1006));
  // Taken after the payout, so that the unlocking alone is measured. An ad must leave it
  // unchanged.
  const int balance = Records().Game_Coin();
  Tap("Group1/Badge");
  CloseAd();
  WaitForRound();
  EXPECT_EQ(SongId(), 1006);
  EXPECT_FALSE(IsLocked(1006));
  EXPECT_EQ(Records().Game_Coin(), balance);
}

TEST_F(Result, ASongBoughtFromTheListStartsAndKeepsTheListInPlace) {
  Save().SetInt(kGamePlayStatistics, 5);
  // Enough for the price of the song that is bought below.
  Save().SetInt(kCoin, 1000);
  StartAsRegular();
  LoadSong(kFirstSong, ShortChart());
  Win();
  EXPECT_NE(Records().GetRecordDataInt(kResultRecommendList), 0);

  const int balance = Records().Game_Coin();
  Tap("Song1005/Card/Buttons/UnlockByCoinBtn");
  WaitForRound();
  EXPECT_EQ(SongId(), 1005);
  // The price is read from the song of the new round, so this line has to follow the wait for it.
  EXPECT_EQ(Records().Game_Coin(), balance - Round().playSongData->UnlockNum);
  EXPECT_EQ(Records().GetRecordDataInt(kResultRecommendList), 0);
}

TEST_F(Result, AnAdForASongTooDearStartsItInPlaceOfTheResult) {
  settings.ads = AdsSetting::Fill;
  StartAsRegular();
  LoadSong(kFirstSong, ShortChart());
  Win();
  // Closes the interstitial that comes before the result. The second call closes the ad that pays
  // for the song.
  CloseAd();
  // The balance falls short of the price, so the button opens the window that offers an ad
  // instead.
  Tap("Song1005/Card/Buttons/UnlockByCoinBtn");
  Step(0.5);
  Tap("NoEnoughCoinWnd/Panel/AdBtn");
  CloseAd();
  WaitForRound();
  EXPECT_EQ(SongId(), 1005);
  EXPECT_FALSE(Shown("ResultWnd"));
}

TEST_F(Result, JapanHasItsOwnGiftAndNoAdBeforeTheSecondResult) {
  settings.ads = AdsSetting::Fill;
  settings.device.country = "JP";
  LoadSong(kFirstSong, ShortChart());
  Win();
  EXPECT_FALSE(Shown("HouseAd"));
  Tap("GiveTrySong/Med/Head/CloseBtn");
  // The gift set for Japan is unlocked, and the general one must stay locked.
  EXPECT_EQ(Records().GetRecordDataInt(kUnlockRoleSkinList, ConfigInt(ConfigEntry::kGiftSkinJapan)), 1);
  EXPECT_EQ(Records().GetRecordDataInt(kUnlockRoleSkinList, GiftSkin()), 0);

  Tap("BottomA/ReplayButton");
  Win();
  // The first result came without an ad, and the second must bring one.
  WaitFor("HouseAd");
}

TEST_F(Result, ANewcomerHasTheGiftAndABoughtSongBeforeASecondAd) {
  settings.ads = AdsSetting::Fill;
  WaitFor("PlayingWnd");
  Win();
  // The newcomer's first result is preceded by an interstitial, and the gift comes with the second
  // result.
  CloseAd();
  ReplaceChart(1002, ShortChart());
  TapText("Next song");
  // Five minutes go by, so that the second result does not follow right upon the first ad.
  Shared<Clock>().SetNow(Shared<Clock>().Now() + std::chrono::minutes(5));
  Win();
  EXPECT_FALSE(Shown("HouseAd"));
  Tap("GiveTrySong/Med/Head/CloseBtn");
  Tap("Song1005/Card/Buttons/UnlockByCoinBtn");
  WaitForRound();
  EXPECT_EQ(SongId(), 1005);
}

TEST_F(Result, EveryFourthResultOffersAMatchToThoseWhoCanPay) {
  StartAsRegular();
  LoadSong();
  // Leaving before the start tap opens a result too, so results can be counted without playing.
  // The first three must offer no match, and the one after the loop must.
  for (int result = 1; result < 4; ++result) {
    Tap("PrepareRoot/BtnBack");
    // Waits for the list itself, as the missing match cell would mean nothing while the list was
    // still being built.
    WaitFor("Song1005/Card");
    EXPECT_FALSE(Shown("ResultWndCellPk"));
    Tap("BottomA/ReplayButton");
    WaitForRound();
  }
  Tap("PrepareRoot/BtnBack");
  // One coin below the fee is refused. Exactly the fee is enough, and it brings the balance down
  // to 0.
  Records().SetGame_Coin(ConfigInt(ConfigEntry::kPkFee1) - 1);
  Tap("ResultWndCellPk/CardBtn");
  WaitFor("NoEnoughCoinWnd2");

  Tap("Med/CloseBtn");
  Records().SetGame_Coin(ConfigInt(ConfigEntry::kPkFee1));
  Tap("ResultWndCellPk/CardBtn");
  WaitFor("PKGroup");
  EXPECT_FALSE(Shown("ResultWnd"));
  EXPECT_EQ(Records().Game_Coin(), 0);
}

TEST_F(Result, TheFreePeriodOpensLockedSongsUntilItEnds) {
  // Stands for a day on which many songs have been opened already, so that this result brings the
  // free period. The key holds the day, which must be the one on the game's clock.
  Save().SetInt("DailyEnterPrepareWndCount_6/15/2026", 10);
  StartAsRegular();
  LoadSong(1004, ShortChart());
  Win();
  // The period is 15 minutes long, and a few seconds may have gone by, so 14 and 15 are both
  // accepted.
  EXPECT_THAT(TextOf("TimeRoot/TimeTxt"), testing::MatchesRegex("1[45]m[0-9][0-9]s"));
  EXPECT_EQ(Records().ShowResultCount, 3);
  Tap("LimitTimeFreeWnd/Panel/CloseBtn");
  EXPECT_TRUE(Shown("Song1005/Card/Buttons/LimitTimeFreeBtn"));
  EXPECT_FALSE(Shown("Group1/Badge"));

  // Past the end of the period. The step after it lets the open result change its buttons back to
  // the price and the ad badge.
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-15T10:30:00"));
  Step(0.3);
  EXPECT_TRUE(Shown("Song1005/Card/Buttons/UnlockByCoinBtn"));
  EXPECT_TRUE(Shown("Group1/Badge"));
}

TEST_F(Result, AFreePeriodBegunBeforeMidnightRunsItsMinutes) {
  const auto setNow = [](const char* time) { Shared<Clock>().SetNow(*ParseLocalTime(time)); };
  Save().SetInt("DailyEnterPrepareWndCount_6/15/2026", 10);
  StartAsRegular();
  // A period of 15 minutes that begins shortly after 23:54:50 ends at about 00:10. At 00:01:00
  // some nine minutes are left, and at 00:10:10 it is over. The new day must not cut it short.
  setNow("2026-06-15T23:54:50");
  LoadSong(1004, ShortChart());
  Win();
  Tap("LimitTimeFreeWnd/Panel/CloseBtn");

  setNow("2026-06-16T00:01:00");
  Step(0.3);
  EXPECT_THAT(TextOf("FreePeriodClock/Time"), testing::MatchesRegex("0[89]m[0-9][0-9]s"));
  EXPECT_TRUE(Shown("Song1005/Card/Buttons/LimitTimeFreeBtn"));
  EXPECT_FALSE(Shown("Group1/Badge"));

  setNow("2026-06-16T00:10:10");
  Step(0.3);
  EXPECT_FALSE(Shown("FreePeriodClock"));
  EXPECT_TRUE(Shown("Song1005/Card/Buttons/UnlockByCoinBtn"));
  EXPECT_TRUE(Shown("Group1/Badge"));
}

// A clock put back before a period's start hides it, and it comes back with the clock while the result is
// shown: the free period's clock with the minutes it has left and the Next button's song free again, its
// announcement still open, and the double-coin notice. That one outlives a clock put back a few minutes.
TEST_F(Result, TheCountDownsComeBackWithTheClockAfterItWasPutBack) {
  Save().SetInt("DailyEnterPrepareWndCount_6/15/2026", 10);
  Save().SetString(kDailyFinalTime, "6/15/2026 9:55:00 AM");
  StartAsRegular();
  LoadSong(1004, ShortChart());
  Win();
  // Four minutes back lies before the start of the free period, which has only just begun, but
  // still after 9:55, when the double coins began. A whole day back lies before both.
  const struct {
    std::chrono::minutes back;
    bool doubleCoinsStay;
  } cases[] = {{4min, true}, {24h, false}};
  for (const auto& [back, doubleCoinsStay] : cases) {
    SCOPED_TRACE(back.count());
    Later(-back);
    Step(1.5);
    EXPECT_FALSE(Shown("FreePeriodClock"));
    EXPECT_EQ(Shown("DailyBlindBoxCountDownPopWnd"), doubleCoinsStay);
    EXPECT_TRUE(Shown("Song1005/Card/Buttons/UnlockByCoinBtn"));
    EXPECT_TRUE(Shown("Group1/Badge"));
    // The announcement stays open while the clock is wrong and hides only its time.
    EXPECT_TRUE(Shown("LimitTimeFreeWnd"));
    EXPECT_FALSE(Shown("TimeRoot"));

    // Forward by the same span, so the periods go on with the minutes they had, less the seconds
    // stepped here.
    Later(back);
    Step(1.5);
    EXPECT_THAT(TextOf("FreePeriodClock/Time"), testing::MatchesRegex("1[45]m[0-9][0-9]s"));
    EXPECT_THAT(TextOf("TimeRoot/TimeTxt"), testing::MatchesRegex("1[45]m[0-9][0-9]s"));
    EXPECT_THAT(TextOf("DailyBlindBoxCountDownPopWnd/Plate/CountDownText"), testing::StartsWith("24:"));
    EXPECT_TRUE(Shown("Song1005/Card/Buttons/LimitTimeFreeBtn"));
    EXPECT_FALSE(Shown("Group1/Badge"));
  }
}

// A longer period shows its hours too.
TEST_F(Result, TheFreePeriodWindowShowsAllTheTimeLeft) {
  Save().SetInt("DailyEnterPrepareWndCount_6/15/2026", 10);
  StartAsRegular();
  // Set in the running game, before the result that begins the period. 75 minutes are 1h15m, or
  // 1h14m once a second has passed.
  GlobalDataManager::Instance().SetConfingValue(ConfigEntry::kFreePeriodMinutes, 75);
  LoadSong(1004, ShortChart());
  const int coins = Records().Game_Coin();
  Win();
  ShownCoins(coins);
  EXPECT_THAT(TextOf("TimeRoot/TimeTxt"), testing::MatchesRegex("1h1[45]m[0-9][0-9]s"));
}

// What a locked song earns in the free period stays with it, on the way home and after the period.
TEST_F(Result, ALockedSongPlayedFreeKeepsItsRecords) {
  constexpr int kNeonHarbour = 1005;
  Save().SetInt("DailyEnterPrepareWndCount_6/15/2026", 10);
  StartAsRegular();
  LoadSong(1004, ShortChart());
  int coins = Records().Game_Coin();
  Win();
  ShownCoins(coins);
  Tap("LimitTimeFreeWnd/Panel/CloseBtn");
  // Replaced before the tap, because the button goes straight on to loading the song.
  ReplaceChart(kNeonHarbour, ShortChart());
  Tap("Song1005/Card/Buttons/LimitTimeFreeBtn");
  // Taken anew, as the first win has been paid by now.
  coins = Records().Game_Coin();
  Win();
  ASSERT_EQ(SongId(), kNeonHarbour);
  ShownCoins(coins);
  const int best = Round().Score();
  EXPECT_EQ(TextOf("Card/Score"), std::to_string(best));
  EXPECT_EQ(drive::FindAllShown("Won/Mark").size(), 3u);

  Tap("BottomA/BackButton");
  WaitFor("MainWnd");
  Step(1);
  // Well past the end of the period, so the song must be locked again while its score and stars
  // remain.
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-15T11:00:00"));
  Step(0.5);
  ASSERT_TRUE(IsLocked(kNeonHarbour));
  EXPECT_EQ(Records().GetRecordDataInt(kSongBestScore, kNeonHarbour), best);
  EXPECT_EQ(Records().GetRecordDataInt(kSongStarList, kNeonHarbour), 3);
  Quit();
  // Save() launches the game again, so the stars are read from the stored preferences and not from
  // the last run's memory.
  EXPECT_EQ(Save().GetInt(RecordStore::GetKey(kSongStarList, kNeonHarbour)), 3);
}

// Christmas, in its order: Silent Night (2002) and Jingle Bells (2001) are free, We Wish You a Merry
// Christmas (2004) takes an ad and Deck the Halls (2003) 150 coins.
class AlbumResult : public ResultJourney {
 protected:
  static constexpr int kJingleBells = 2001, kMerryChristmas = 2004, kDeckTheHalls = 2003;

  // Needs a player who has reached home. It ends with the result settled and its coins checked, so
  // that the Next button can be looked at.
  void FinishAlbumSong(int songId, bool withInterstitial = false) {
    // The charts of the songs that may follow are replaced as well, so a test can go on by the
    // Next button and still win quickly.
    for (const int song : {kJingleBells, kMerryChristmas, kDeckTheHalls}) ReplaceChart(song, ShortChart());
    LevelManager::Instance().LoadLevel(songId);
    const int coins = Records().Game_Coin();
    Win();
    if (withInterstitial) CloseAd();
    ShownCoins(coins);
  }
  // Hides the helper of the same name in ResultJourney, which looks in the song table. Album songs
  // have a table of their own.
  static bool IsLocked(int songId) {
    return GlobalFunc::IsSongLocked(*SongAlbumDataManager::Instance().GetItem(songId));
  }
  void ExpectNextBadge(const char* group) {
    // The named group must be shown and the other three hidden, so two badges at once fail as
    // well.
    for (const char* each : {"Group1", "Group2", "Group3", "Group4"})
      EXPECT_EQ(Shown(fmt::format("NextButton1/{}", each)), std::string_view(each) == group) << each;
  }
};

TEST_F(AlbumResult, TheNextSongIsBoughtAtItsPrice) {
  // The song is opened beforehand, so that the one after it, which takes coins, is what the Next
  // button offers.
  Save().SetInt(RecordStore::GetKey(kUnlockSongList, kMerryChristmas), 1);
  StartAsRegular();
  FinishAlbumSong(kMerryChristmas);
  ExpectNextBadge("Group4");
  EXPECT_EQ(TextOf("NextButton1/Group4/Badge/Price"), "150");

  // Less than the price of 150, so the tap must neither take coins nor open the song.
  Records().SetGame_Coin(100);
  Tap("NextButton1");
  WaitFor("NoEnoughCoinWnd");
  EXPECT_EQ(Records().Game_Coin(), 100);
  EXPECT_TRUE(IsLocked(kDeckTheHalls));
  Tap("NoEnoughCoinWnd/Panel/Med/CloseBtn");

  // 160 less the price of 150 leaves the 10 that are expected below.
  Records().SetGame_Coin(160);
  Tap("NextButton1");
  WaitForRound();
  EXPECT_EQ(SongId(), kDeckTheHalls);
  EXPECT_FALSE(IsLocked(kDeckTheHalls));
  EXPECT_EQ(Records().Game_Coin(), 10);

  Win();
  // The balance after the purchase is the one to which this win adds.
  ShownCoins(10);
  ExpectNextBadge("Group2");
}

TEST_F(AlbumResult, TheNextSongIsOpenedByItsAd) {
  settings.ads = AdsSetting::Fill;
  StartAsRegular();
  FinishAlbumSong(kJingleBells, /*withInterstitial=*/true);
  ExpectNextBadge("Group1");

  const int coins = Records().Game_Coin();
  Tap("NextButton1");
  WaitFor("HouseAd");
  // The result stays open beneath the ad, and the next song loads once the ad is closed.
  EXPECT_TRUE(Shown("ResultWnd"));
  CloseAd();
  WaitForRound();
  EXPECT_EQ(SongId(), kMerryChristmas);
  EXPECT_FALSE(IsLocked(kMerryChristmas));
  // The ad was the whole price, so the balance is as it was before the tap.
  EXPECT_EQ(Records().Game_Coin(), coins);
}

}  // namespace
}  // namespace lanefall
