/*
 * Walks the home window as a player does and checks what each way of getting a song or coins
 * leaves behind: the unlock, the balance, the round that starts and the window that comes back.
 * The HomeJourney fixture finds rows and cards by path and bundles the usual taps with the steps
 * that let windows settle. An ad's reward comes when WatchAd closes it, unless TakeReward was
 * called first, which hands the reward to the test to report late or twice. Later and the shared
 * clock move time across days and free periods, and the steps after them let the screen catch up.
 */
#include "core/global_func.h"
#include "core/records/data_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/skin_data.h"
#include "core/tables/song_data.h"
#include "engine/storage/files.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/inspect.h"
#include "engine/toolkit/particles/particle_system.h"
#include "engine/toolkit/recycling_list.h"
#include "journeys/journey.h"
#include "platform/local/local_platform.h"
#include "resources/audio_mgr.h"
#include "screens/home/shortfall/no_enough_coin_wnd.h"
#include "screens/home/shortfall/no_enough_coin_wnd2.h"
#include "screens/home/window/main_wnd.h"
#include "services/ads/ad_units.h"
#include "support/folders.h"
#include "support/unruly_server.h"

namespace lanefall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The price is repeated as text in the expectations below ("100", "99/100"), so a new price has to
// be changed there too.
constexpr int kCoinSong = 1005, kPrice = 100;
constexpr int kAdSong = 1006, kSecondAdSong = 1023;
constexpr int kDownloadedSong = 1004;

// Tests start with empty ads; one that needs them sets AdsSetting::Fill before StartAtHome.
class HomeJourney : public Journey {
 protected:
  // Or a tap on a tag would bring a native ad.
  HomeJourney() { settings.ads = AdsSetting::Empty; }

  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
  // Goes on naming the last round's song after the round has been left, which the tests that call
  // LeaveRound first depend on. It dereferences playSongData, so a song must have been chosen.
  static int RoundSong() { return GameDataMgr::Instance().playSongData->SongId; }
  static RecyclingList& List() {
    return MainWnd::Find()->WndObject()->Get<RecyclingList>("Scroll ViewRoot/Scroll View");
  }

  // At home with ads to be had, the ad for `kAdSong` is asked for and closed before its reward comes; the
  // reward is reported when the returned call is made.
  std::function<void()> CloseAdSongsAdBeforeItsReward() {
    settings.ads = AdsSetting::Fill;
    StartAtHome();
    WaitForRewardedAds();
    Tap(Card(kAdSong, "UnlockByAdBtn"));
    // Taken while the ad is still open: from here on closing it grants nothing, and the reward
    // comes only when the returned function is called.
    std::function<void()> lateReward = TakeReward();
    Tap("HouseAd/Close");
    Step(0.5);
    return lateReward;
  }

  // The names of the nodes that are switched on in a row of the home window, from left to right.
  static std::vector<std::string> Row(std::string_view path) {
    std::vector<std::string> names;
    for (const Node* node : MainWnd::Find()->WndObject()->Get(path).Children()) {
      if (node->ActiveSelf()) names.push_back(node->Name());
    }
    return names;
  }

  void ChooseTag(std::string_view tag) {
    Tap(fmt::format("TabBg/Content/{}", tag));
    Step(0.5);
  }

  // Closing the ad is enough to count as having watched it, as long as nobody has called
  // TakeReward for it.
  void WatchAd() {
    Tap("HouseAd/Close");
    Step(0.5);
  }

  // Goes back from the prepare screen, before the start tile is tapped, so the round is never
  // played and there is no result window to pass.
  void LeaveRound() {
    WaitForRound();
    Step(0.5);
    Tap("PlayGameWnd/PrepareRoot/BtnBack");
    WaitFor("MainWnd");
  }
};

TEST_F(HomeJourney, ExactPriceBuysASongAndStartsIt) {
  StartAtHome();
  // With exactly 100 coins the purchase has to go through and leave 0, which catches a check that
  // asks for more than the price.
  Records().SetGame_Coin(kPrice);
  EXPECT_EQ(TextOf(Card(kCoinSong, "UnlockByCoinBtn")), "100");
  Tap(Card(kCoinSong, "UnlockByCoinBtn"));
  LeaveRound();

  EXPECT_EQ(RoundSong(), kCoinSong);
  EXPECT_EQ(TextOf("Filter/UIResourceBar/Res1"), "0");
  EXPECT_TRUE(Shown(fmt::format("Song{}", kCoinSong))) << "the list is where it was left";
  EXPECT_TRUE(Shown(Card(kCoinSong, "PlayBtn")));
}

TEST_F(HomeJourney, OneCoinShortPreviewsTheSongAndOffersAnAd) {
  settings.ads = AdsSetting::Fill;
  StartAtHome();
  Records().SetGame_Coin(kPrice - 1);
  Tap(Card(kCoinSong, "UnlockByCoinBtn"));
  EXPECT_EQ(TextOf("NoEnoughCoinWnd/Panel/Med/NeedNum"), "99/100");
  // The button is held back when the window opens; it is there by the time the preview has been
  // stopped and started again below.
  EXPECT_FALSE(Shown("SkipBtn"));
  WaitUntil([] { return AudioMgr::Instance().IsPlaying("1005"); });
  Step(0.1);
  // The ring shows a download in progress, so it is gone once the song can be heard.
  EXPECT_FALSE(Shown("Med/Head/HeadImage/Cricle"));
  Tap("Med/Head/StopBtn");
  EXPECT_FALSE(AudioMgr::Instance().IsPlaying("1005"));
  EXPECT_TRUE(Shown("Med/Head/PlayBtn"));
  Tap("Med/Head/PlayBtn");
  WaitUntil([] { return AudioMgr::Instance().IsPlaying("1005"); });
  EXPECT_TRUE(Shown("Med/Head/StopBtn"));
  Tap("SkipBtn");
  EXPECT_FALSE(GlobalFunc::IsSongUnlocked(kCoinSong));

  // A tap on the card itself leads to the same offer as a tap on its price.
  Tap(Card(kCoinSong, "Card"));
  Step(0.5);
  Tap("Panel/AdBtn");
  WatchAd();
  WaitForRound();
  EXPECT_EQ(RoundSong(), kCoinSong);
  EXPECT_TRUE(GlobalFunc::IsSongUnlocked(kCoinSong));
  // The ad paid for the song, so the 99 coins are untouched.
  EXPECT_EQ(Records().Game_Coin(), kPrice - 1);
}

TEST_F(HomeJourney, TheShortfallsRingEmptiesAsTheSongDownloads) {
  UnrulyServer server;
  const std::filesystem::path tree = BakedFolder() / "server/android";
  // The server hands out the whole baked tree under the same relative paths, and only the wanted
  // song's mp3 stalls. The iterator yields folders as well, hence the check before a file is read.
  for (const auto& file : std::filesystem::recursive_directory_iterator(tree)) {
    const std::filesystem::path path = file.path().lexically_relative(tree);
    const bool isWanted = path.stem() == std::to_string(kCoinSong) && path.extension() == ".mp3";
    if (file.is_regular_file()) server.Serve(path, *ReadFile(file));
    if (isWanted) server.SetFault(path, UnrulyServer::Fault::StallsHalfway);
  }
  // The address is only known once the server exists, and the game has to have it before it
  // starts.
  settings.server = server.Address();
  StartAtHome();
  // A new player has fewer coins than the price, so this opens the shortfall window instead of
  // buying.
  Tap(Card(kCoinSong, "UnlockByCoinBtn"));
  const Image& ring = NoEnoughCoinWnd::Find()->WndObject()->Get<Image>("Cricle");
  // The stalled download holds the ring at one half, so the wait cannot miss the value between two
  // frames.
  WaitUntil([&] { return std::abs(ring.FillAmount() - 0.5f) < 0.01f; }, 5);
  EXPECT_TRUE(Shown("Med/Head/HeadImage/Cricle"));
  // The download is still hanging and the server is destroyed when this body ends, so the game is
  // closed first.
  Quit();
}

TEST_F(HomeJourney, ShortfallAdsGrantASkinAndCoins) {
  settings.ads = AdsSetting::Fill;
  StartAtHome();
  const int coins = Records().Game_Coin();
  const SkinData& skin = SkinDataManager::Instance().GetAllItem().back();
  GlobalFunc::OpenWnd<NoEnoughCoinWnd>(&skin);
  Tap("Panel/AdBtn");
  WatchAd();
  // The ad does not just grant the skin but puts it on.
  EXPECT_EQ(Records().SelectedSkinId(), skin.SkinId);

  // It offers what it grants: whole coins.
  GlobalDataManager::Instance().SetConfingValue(ConfigEntry::kShortfallAdCoins, 50.7f);
  GlobalFunc::OpenWnd<NoEnoughCoinWnd2>();
  // The fraction is dropped, not rounded: 50.7 is offered and paid as 50, where rounding would
  // give 51.
  EXPECT_EQ(TextOf("Med/NeedNum"), "+50");
  Tap("Panel/AdBtn");
  WatchAd();
  EXPECT_EQ(Records().Game_Coin(), coins + 50);
  EXPECT_THAT(drive::ShownWindows(), ElementsAre("MainWnd"));
}

TEST_F(HomeJourney, AnAdUnlocksTheSongItWasAskedForThoughTheCardMovesOn) {
  settings.ads = AdsSetting::Fill;
  StartAtHome();
  EXPECT_FALSE(Shown(Card(kAdSong, "DoubleUnlockCoinBtn"))) << "no price on the first launch";
  // The list reuses its row nodes for other songs, and a node's name follows the song it shows.
  // Holding on to the node tells when that has happened.
  const Ref<Node> card = drive::FindShown(fmt::format("Song{}", kAdSong));
  Tap(Card(kAdSong, "UnlockByAdBtn"));
  WaitFor("HouseAd");
  // Starts from the far end, where the row is least likely to be kept, and stops as soon as the
  // node has been given another song.
  for (int row = List().NumberOfCells() - 1; row >= 0 && card->Name() == "Song1006"; --row) {
    List().JumpToDataIndex(row);
    Step(0);
  }
  ASSERT_NE(card->Name(), "Song1006");
  WatchAd();
  WaitForRound();

  EXPECT_EQ(RoundSong(), kAdSong);
  // The whole table is compared, so a reward credited to the song that the card shows by now would
  // be caught as well.
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
    EXPECT_EQ(GlobalFunc::IsSongUnlocked(song.SongId), song.SongId == kAdSong) << song.SongId;
  }
}

// A network may report a reward after its ad has been closed, while the next is on screen, and may report it
// twice. The card that asked for it may show another song by then, and ask for that one.
TEST_F(HomeJourney, ALateRewardUnlocksTheSongItsOwnAdWasForAndARepeatedOneNothing) {
  settings.ads = AdsSetting::Fill;
  StartAtHome();
  WaitForRewardedAds();
  const std::string minuetsButton = Card(kAdSong, "UnlockByAdBtn");
  const Ref<Node> card = drive::FindShown(fmt::format("Song{}", kAdSong));
  Tap(minuetsButton);
  const std::function<void()> minuetsReward = TakeReward();
  Tap("HouseAd/Close");

  const std::string secondCard = fmt::format("Song{}", kSecondAdSong);
  // Scrolls until the very node that asked for the first ad shows the second song. Only then can
  // the two requests be mixed up through the card.
  for (int row = 0; row < List().NumberOfCells() && card->Name() != secondCard; ++row) {
    List().JumpToDataIndex(row);
    Step(0);
  }
  ASSERT_EQ(card->Name(), secondCard) << "the card has come round again";
  Tap(Card(kSecondAdSong, "UnlockByAdBtn"));
  WaitFor("HouseAd");
  // The first ad's reward arrives while the second ad is on screen, and closing the second then
  // brings its own.
  minuetsReward();
  WatchAd();
  WaitForRound();
  ASSERT_THAT(Journaled("displayed"), testing::UnorderedElementsAre(HasSubstr(AdMaxType::Reward_Android),
                                                                    HasSubstr(AdMaxType::Reward_Android1)))
      << "the second ad came on the other unit, while the first loaded its next";
  // The same report a second time, now that a round has begun: it must neither unlock anything nor
  // change the round.
  minuetsReward();
  Step(0.5);

  EXPECT_EQ(RoundSong(), kSecondAdSong) << "the song that the player watched the last ad for";
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
    const bool watchedFor = song.SongId == kAdSong || song.SongId == kSecondAdSong;
    EXPECT_EQ(GlobalFunc::IsSongUnlocked(song.SongId), watchedFor) << song.SongId;
  }
  // One entry for each song; the repeated report adds none.
  EXPECT_THAT(Journaled("advunlock_sucess"), testing::SizeIs(2));
}

TEST_F(HomeJourney, ALateRewardThatComesInAnotherSongsRoundUnlocksItsSongAndLeavesTheRoundBe) {
  const std::function<void()> lateReward = CloseAdSongsAdBeforeItsReward();

  Tap(Card(kSecondAdSong, "UnlockByAdBtn"));
  WatchAd();
  WaitForRound();
  ASSERT_EQ(RoundSong(), kSecondAdSong);
  // The round is really under way before the reward comes, so a song started by mistake would show
  // in the stage or in a loading window.
  TapStartTile();
  lateReward();
  Step(0.5);
  EXPECT_TRUE(GlobalFunc::IsSongUnlocked(kAdSong)) << "the late reward pays for its own song";
  EXPECT_EQ(RoundSong(), kSecondAdSong) << "the round the player is in goes on";
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_FALSE(Shown("LoadingWnd"));
  lateReward();
  Step(0.5);
  EXPECT_THAT(Journaled("advunlock_sucess"), testing::SizeIs(2)) << "the repeated report pays nothing";
}

TEST_F(HomeJourney, ALateRewardThatFindsThePlayerStillAtItsCardStartsItsSong) {
  const std::function<void()> lateReward = CloseAdSongsAdBeforeItsReward();
  ASSERT_FALSE(GlobalFunc::IsSongUnlocked(kAdSong));
  // No other ad or round has come in between, unlike in the test above, so this time the reward
  // also starts the song.
  lateReward();
  WaitForRound();
  EXPECT_EQ(RoundSong(), kAdSong);
  EXPECT_TRUE(GlobalFunc::IsSongUnlocked(kAdSong));
}

TEST_F(HomeJourney, AnAlbumsSongLeadsBackToItsAlbum) {
  StartAtHome();
  ChooseTag("Mine");
  Tap("Album8");
  Step(0.5);
  Tap("Song2002/Card/Buttons/PlayBtn");
  LeaveRound();
  EXPECT_EQ(RoundSong(), 2002);
  // The album's window is open again after the round, and its own back button then leaves nothing
  // but home.
  EXPECT_EQ(TextOf("AlbumPopWnd/BG2/popText"), "Christmas");
  Tap("BG2/BackBtn");
  EXPECT_THAT(drive::ShownWindows(), ElementsAre("MainWnd"));
}

TEST_F(HomeJourney, AFavouriteSurvivesARestartUntilItIsRemoved) {
  StartAtHome();
  Tap(Card(1002, "NoColletBtn"));
  // Quitting and starting again shows that the favourite is read from the save and not just kept
  // in memory.
  Quit();

  StartAtHome();
  EXPECT_EQ(TextOf(Card(kAdSong, "DoubleUnlockCoinBtn")), "200") << "a later launch sells an ad's song too";
  ChooseTag("Mine");
  // The tag lists favourites alone: a song that was not marked is missing, and the marked one goes
  // as soon as its button is tapped.
  EXPECT_FALSE(Shown("Song1001"));
  Tap("Song1002/Card/IsColletBtn");
  EXPECT_FALSE(Shown("Song1002"));
}

TEST_F(HomeJourney, OnlyTheSongBeingHeardShowsAsPlaying) {
  StartAtHome();
  // Home plays song 1001 without being asked. Waiting for that makes the next tap replace a song
  // that is playing, not start the first one.
  WaitFor("Song1001/Row/Card/Head/StopMusicBtn");
  Tap("Song1002/Card/Head/PlayMusicBtn");
  EXPECT_TRUE(AudioMgr::Instance().IsPlaying("1002"));
  EXPECT_EQ(drive::FindAllShown("StopMusicBtn").size(), 1u);
  // The node is kept because the same cover is read twice: turning at about 20 a second, then back
  // at 0 once the music has stopped.
  const Node& cover = *drive::FindShown("Song1002/Card/Head/HeadImage");
  Step(1);
  EXPECT_NEAR(cover.Rotation(), -20, 2) << "the cover turns like a record";
  EXPECT_EQ(drive::FindShown("Song1003/Card/Head/HeadImage")->Rotation(), 0);
  Tap("Song1002/Card/Head/StopMusicBtn");
  EXPECT_FALSE(AudioMgr::Instance().IsPlaying());
  EXPECT_FALSE(Shown("StopMusicBtn"));
  EXPECT_EQ(cover.Rotation(), 0);
}

TEST_F(HomeJourney, ATagKeepsItsPlaceAndTheButtonLeadsToTheTop) {
  StartAtHome();
  Step(1);
  List().JumpToDataIndex(16);
  Step(0.6);
  const Image& tint = MainWnd::Find()->WndObject()->Get<Image>("ChangeBG");
  // Remembered so that the way back to this tag can be checked for its colour as well as for its
  // row.
  const Color sectionTint = tint.GetColor();
  EXPECT_GT(sectionTint.a, 0);

  ChooseTag("Hot");
  // A tag that has not been visited opens at its top; row 16 belongs to the tag All alone.
  EXPECT_EQ(List().StartDataIndex(), 0);
  EXPECT_FALSE(Shown("FirstBg"));
  ChooseTag("All");
  Step(0.2);
  EXPECT_EQ(List().StartDataIndex(), 16);
  EXPECT_EQ(tint.GetColor(), sectionTint);

  Game().Swipe({270, 400}, {270, 500}, 0.5);
  Step(1);
  Tap("BackTopBtn");
  Step(1.2);
  EXPECT_EQ(List().ScrollPosition(), 0);
  EXPECT_FALSE(Shown("BackTopBtn"));
}

// At the end of the list, during the free period, with the button to the top shown.
TEST_F(HomeJourney, NoCardLiesUnderTheFreePeriodBadgeOrTheButtonToTheTop) {
  StartAtHome();
  DataManager::SetIsLimitTimeStart(true);
  Quit();
  StartAtHome();
  List().JumpToDataIndex(List().NumberOfCells() - 1, {.listOffset = 1, .cellOffset = 1});
  Step(1);
  Game().Swipe({270, 500}, {270, 400}, 0.5);
  Step(1);
  // Both must be shown before the loop, which dereferences what it finds for each of them.
  ASSERT_TRUE(Shown("LimitTimeFree"));
  ASSERT_TRUE(Shown("BackTopBtn"));
  for (const char* floating : {"LimitTimeFree", "BackTopBtn"}) {
    const Rect above = drive::FindShown(floating)->WorldRect();
    for (const Node* card : drive::FindAllShown("Card")) {
      // A card that is scrolled out of view has no visible part, and one outside the song list
      // does not count; both are passed over.
      const std::optional<Rect> seen = VisibleRect(*card);
      if (!seen || !card->IsUnder(*drive::FindShown("MainPage/Scroll ViewRoot"))) continue;
      EXPECT_FALSE(seen->Overlaps(above)) << floating << " over " << drive::UniquePath(*card);
    }
  }
}

TEST_F(HomeJourney, TheIpRegionSearchesByAButtonAndHasNoFestival) {
  settings.attribution = AttributionSetting::Organic;
  StartAtHome();
  // Row keeps the order on screen, so this checks the places of the buttons as well as which are
  // there.
  EXPECT_THAT(Row("BottomToggleGroup"), ElementsAre("Song", "Pk", "Shop", "Coins"));
  EXPECT_THAT(Row("TabBg/Content"), testing::Not(testing::Contains("Festival")));
  Tap("Filter/SearchBtn");
  WaitFor("DIYSearchWnd");
}

TEST_F(HomeJourney, JapanHasGenreTags) {
  settings.device.country = "JP";
  StartAtHome();
  EXPECT_THAT(Row("TabBg/Content"), ElementsAre("All", "JPop", "Anime", "KPop", "Arcade", "Festival", "Mine",
                                                "Free", "New", "Hard", "Expert", "Crazy", "Extreme"));
  ChooseTag("JPop");
  EXPECT_TRUE(TextShown("Sakura Express"));
  EXPECT_FALSE(TextShown("Ode to Joy"));
}

TEST_F(HomeJourney, ChristmasCountsDownAndListsCarolsThatLeadBackHome) {
  settings.Set("clock", "2026-12-31T18:30:00");
  StartAtHome();
  EXPECT_TRUE(Shown("ChristmasBG"));
  // With the minutes dropped, 6 days and 5 hours from 18:30 on 31 December end between 23:30 on 6
  // January and 00:30 on the 7th, so the countdown runs across the new year.
  EXPECT_EQ(TextOf("Christmas/Clock"), "06D05H");
  ChooseTag("Festival");
  EXPECT_EQ(drive::FindAllShown("ChristmasBg").size(), 4u);
  Tap(Card(2001, "PlayBtn"));
  LeaveRound();
  // Gives an album's window time to appear, as it does after an album's song, before only home is
  // expected.
  Step(0.5);
  EXPECT_THAT(drive::ShownWindows(), ElementsAre("MainWnd"));
}

TEST_F(HomeJourney, AFailedDownloadSaysSoAndLeadsHome) {
  StartAtHome();
  // Cut only after home has loaded, so that the song's download is what fails.
  SetLocalNetwork(Reachability::None);
  Tap(Card(kDownloadedSong, "PlayBtn"));
  WaitForText("Download failed. Try again.");
  WaitFor("MainWnd");
  EXPECT_THAT(drive::ShownWindows(), ElementsAre("MainWnd"));

  SetLocalNetwork(Reachability::Wifi);
  // The same card is tried again: a failed download must not keep a later one from working.
  Tap(Card(kDownloadedSong, "PlayBtn"));
  WaitForRound();
  EXPECT_EQ(RoundSong(), kDownloadedSong);
}

TEST_F(HomeJourney, TheFreePeriodLendsLockedSongsUntilItEnds) {
  StartAtHome();
  // Enough to buy the song, so an unchanged balance after the round proves that it was lent and
  // not sold.
  Records().SetGame_Coin(kPrice);
  DataManager::SetIsLimitTimeStart(true);
  EXPECT_TRUE(Shown(Card(kCoinSong, "LimitTimeFreeBtn")));
  EXPECT_FALSE(Shown("UnlockByCoinBtn"));
  Tap(Card(kCoinSong, "Card"));
  LeaveRound();
  EXPECT_EQ(RoundSong(), kCoinSong);
  EXPECT_EQ(Records().Game_Coin(), kPrice);
  // A few seconds of the 15 minutes have passed, which leaves 14 whole ones.
  EXPECT_THAT(TextOf("LimitTimeFree/Time"), HasSubstr("14m"));

  // A result earned with a lent song is written by hand here, since LeaveRound plays nothing.
  Records().SetRecordDataInt(RecordKey::kSongBestScore, 500, kCoinSong);
  Records().SetRecordDataInt(RecordKey::kSongStarList, 2, kCoinSong);
  Later(15min);
  Step(0.2);
  EXPECT_FALSE(Shown("LimitTimeFree"));
  EXPECT_FALSE(Shown("LimitTimeFreeBtn"));
  EXPECT_TRUE(Shown("UnlockByCoinBtn"));
  EXPECT_EQ(Records().GetRecordDataInt(RecordKey::kSongStarList, kCoinSong), 2)
      << "kept for when it is bought";
}

// The clock put back to a day whose own period had begun finds the later start stored: nothing is free.
TEST_F(HomeJourney, TheFreePeriodIsOverWhenTheClockGoesBackADay) {
  StartAtHome();
  Records().SetRecordDataForDayInt(RecordKey::kDailyLimitTimeFreeIsStart, 1, "6/14/2026");
  DataManager::SetIsLimitTimeStart(true);
  EXPECT_TRUE(Shown(Card(kCoinSong, "LimitTimeFreeBtn")));

  // The clock starts on 15 June, so this lands on the 14th, the day marked as started above.
  Later(-24h);
  Step(0.2);
  EXPECT_FALSE(Shown("LimitTimeFree"));
  EXPECT_FALSE(Shown("LimitTimeFreeBtn"));
  EXPECT_TRUE(Shown(Card(kCoinSong, "UnlockByCoinBtn")));
}

// A clock put back before the start hides the period, as a network time that corrects a fast clock does, and
// the period is the player's again once the clock has caught up: the card on screen shows it all along.
TEST_F(HomeJourney, TheFreePeriodComesBackWithTheClockAfterItWasPutBack) {
  StartAtHome();
  // Two minutes into the period, 4 minutes back is 2 before its start on the same day, while 24
  // hours back is on another day.
  for (const std::chrono::minutes back : {std::chrono::minutes(4min), std::chrono::minutes(24h)}) {
    SCOPED_TRACE(back.count());
    // Each pass starts a new period. Without this the second would have lost 4 minutes by the end
    // and show 10m, not 12m.
    DataManager::SetIsLimitTimeStart(true);
    const std::string card = Card(kCoinSong, "Buttons");
    Later(2min);
    Step(0.2);
    EXPECT_TRUE(Shown(card + "/LimitTimeFreeBtn"));
    Later(-back);
    Step(0.5);
    EXPECT_TRUE(Shown(card + "/UnlockByCoinBtn"));
    EXPECT_FALSE(Shown("LimitTimeFree"));
    Later(back);
    Step(1.5);
    EXPECT_TRUE(DataManager::IsLimitTimeDuring());
    // 15 minutes less the 2 that were passed and the seconds stepped leave a little under 13.
    EXPECT_THAT(TextOf("LimitTimeFree/Time"), HasSubstr("12m"));
    EXPECT_TRUE(Shown(card + "/LimitTimeFreeBtn"));
    EXPECT_FALSE(Shown(card + "/UnlockByCoinBtn"));
  }
}

// A card that is shown again while the clock is back, after another tab, watches for the period too.
TEST_F(HomeJourney, ACardShownWhileTheClockIsBackHasTheFreePeriodBackWithIt) {
  StartAtHome();
  DataManager::SetIsLimitTimeStart(true);
  const std::string card = Card(kCoinSong, "Buttons");
  Later(-4min);
  // Leaving the tab and coming back shows the card anew while it is locked, so it has to begin
  // watching the clock from that state.
  Tap("BottomToggleGroup/Shop");
  Tap("BottomToggleGroup/Song");
  Step(0.5);
  EXPECT_TRUE(Shown(card + "/UnlockByCoinBtn"));
  Later(4min);
  Step(1.5);
  EXPECT_TRUE(Shown(card + "/LimitTimeFreeBtn"));
  EXPECT_FALSE(Shown(card + "/UnlockByCoinBtn"));
}

TEST_F(HomeJourney, TheDoubleCoinPeriodComesBackWithTheClockAfterItWasPutBack) {
  Save().SetString(RecordKey::kDailyFinalTime, "6/15/2026 9:45:00 AM");
  StartAtHome();
  Tap(Card(kFirstSong, "Card"));
  LeaveRound();
  EXPECT_TRUE(Shown("DailyBlindBoxCountDownPopWnd"));
  Later(-24h);
  Step(1.5);
  EXPECT_FALSE(Shown("DailyBlindBoxCountDownPopWnd"));
  Later(24h);
  Step(1.5);
  // An end at 9:45 with 14 whole minutes left puts the clock just past 9:30, where it was before
  // the day back and forth.
  EXPECT_THAT(TextOf("DailyBlindBoxCountDownPopWnd/CountDownText"), testing::StartsWith("14:"));
}

TEST_F(HomeJourney, AnAdPaysCoinsOnceADay) {
  settings.ads = AdsSetting::Fill;
  StartAtHome();
  const int coins = Records().Game_Coin();
  Tap("BottomToggleGroup/Coins");
  Tap("AddCoinBtn");
  WatchAd();
  EXPECT_EQ(TextOf("CoinPage/UIResourceBar/Res1"), std::to_string(coins + 150));
  EXPECT_TRUE(Shown("TomorrowBtn"));
  EXPECT_FALSE(Shown("AddCoinBtn"));

  Later(24h);
  // The button returns on the open page by itself; nothing is tapped to refresh it.
  Step(1.1);
  EXPECT_TRUE(Shown("AddCoinBtn"));
}

// Asked for in the last seconds of a day and paid after midnight, the coins are that day's.
TEST_F(HomeJourney, AdCoinsBelongToTheDayTheyWereAskedFor) {
  settings.ads = AdsSetting::Fill;
  StartAtHome();
  const int coins = Records().Game_Coin();
  // How often the coins were taken on the given day, 0 if nothing was stored for it.
  const auto taken = [](const char* day) {
    return Records().GetRecordDataForDayInt(RecordKey::kDailyAdGetCoin, 0, day);
  };
  Tap("BottomToggleGroup/Coins");
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-15T23:59:58"));
  Tap("AddCoinBtn");
  // The ad has to be open before the clock passes midnight, or the request itself might fall on
  // the 16th.
  WaitFor("HouseAd/Close");
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-16T00:00:05"));
  WatchAd();
  EXPECT_EQ(taken("6/15/2026"), 1);
  EXPECT_EQ(taken("6/16/2026"), 0);
  EXPECT_EQ(Records().Game_Coin(), coins + 150);

  // The 16th is still unpaid, so its own ad pays too: 2 times 150 makes 300.
  Tap("AddCoinBtn");
  WatchAd();
  EXPECT_EQ(taken("6/16/2026"), 1);
  EXPECT_EQ(TextOf("CoinPage/UIResourceBar/Res1"), std::to_string(coins + 300));
  EXPECT_TRUE(Shown("TomorrowBtn"));
}

// The last ad of a day closed before its reward came, and the next day's asked for and watched: the late
// reward still pays the day it was asked on, and each day is paid once.
TEST_F(HomeJourney, ALateRewardOfTheAdCoinsPaysTheDayItWasAskedOn) {
  settings.ads = AdsSetting::Fill;
  StartAtHome();
  WaitForRewardedAds();
  const int coins = Records().Game_Coin();
  const auto taken = [](const char* day) {
    return Records().GetRecordDataForDayInt(RecordKey::kDailyAdGetCoin, 0, day);
  };
  Tap("BottomToggleGroup/Coins");
  Step(0.3);
  if (Shown("HouseAd")) {  // the tab's own native ad
    // Cleared away if it came, so that the HouseAd handled below is the one for the coins.
    Step(2);
    WatchAd();
  }
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-15T23:59:58"));
  Tap("AddCoinBtn");
  const std::function<void()> lastEveningsReward = TakeReward();
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-16T00:00:05"));
  Tap("HouseAd/Close");
  WaitUntil([this] { return !Shown("HouseAd"); });
  // Lets the page notice the new day and offer the button again.
  Step(1.1);
  Tap("AddCoinBtn");
  WatchAd();
  EXPECT_EQ(taken("6/16/2026"), 1);
  EXPECT_EQ(taken("6/15/2026"), 0);

  // Only now is the 15th paid, although the clock stands on the 16th; the second call below finds
  // it paid and adds nothing.
  lastEveningsReward();
  Step(0.3);
  EXPECT_EQ(taken("6/15/2026"), 1);
  EXPECT_EQ(Records().Game_Coin(), coins + 300);
  lastEveningsReward();
  Step(0.3);
  EXPECT_EQ(Records().Game_Coin(), coins + 300);
}

// Two asks on one day, the first closed before its reward came and the second watched: the first's late
// reward finds the day paid, and neither pays nor celebrates again.
TEST_F(HomeJourney, ALateRewardOfTheAdCoinsForADayPaidSinceGivesAndShowsNothing) {
  settings.ads = AdsSetting::Fill;
  StartAtHome();
  WaitForRewardedAds();
  Tap("BottomToggleGroup/Coins");
  Step(0.3);
  if (Shown("HouseAd")) {  // the tab's own native ad
    Step(2);
    WatchAd();
  }
  Tap("AddCoinBtn");
  const std::function<void()> lateReward = TakeReward();
  Tap("HouseAd/Close");
  WaitUntil([this] { return !Shown("HouseAd"); });
  Step(1.1);
  Tap("AddCoinBtn");
  WatchAd();
  // Read after the watched ad has paid, so that any further change can only come from the late
  // reward.
  const int coins = Records().Game_Coin();
  auto& shower = drive::FindShown("TomorrowBtn")->Parent()->Get<ParticleSystem>("Shower");
  // The watched ad may have left the shower running. Stopped and emptied, it can only emit again
  // if the late reward sets it off.
  shower.Stop();
  shower.Clear();

  lateReward();
  Step(0.3);
  EXPECT_EQ(Records().Game_Coin(), coins);
  EXPECT_FALSE(shower.IsEmitting()) << "no coins, so no shower of them";
}

}  // namespace
}  // namespace lanefall
