/*
 * Finds songs by typing, by category and by pulling strips of tiles, then plays them and checks
 * that leaving the round leads back to the same place. The page is a recycling list of rows, some
 * of which hold a strip that is a list of its own, so the tests read positions as data indices and
 * not as pixels. A row has to be scrolled into view before its nodes can be found, which is why
 * ScrollTo comes before taps and pulls on the lower rows.
 */
#include "core/tables/album_data.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/inspect.h"
#include "engine/toolkit/recycling_list.h"
#include "journeys/result_journey.h"
#include "screens/home/search/categories.h"
#include "screens/home/search/search_pop_wnd.h"

namespace lanefall {
namespace {

using enum SongSearchTag;
using testing::ElementsAre;

class SearchJourney : public ResultJourney {
 protected:
  // Uses what FindShown returns without a check, as MiddleOf does, so the path has to name a node
  // that is on the screen at that moment.
  static RecyclingList& List(std::string_view path) {
    return drive::FindShown(path)->Require<RecyclingList>();
  }
  static Vec2 MiddleOf(std::string_view path) { return VisibleRect(*drive::FindShown(path))->Center(); }

  void OpenSearchTab() {
    StartAtHome();
    Tap("BottomToggleGroup/Search");
    Step(0.1);
  }

  // The tag's value is also the row's index in the page's data, so the order of SongSearchTag has
  // to match the order of the rows.
  void ScrollTo(SongSearchTag row) {
    List("SearchPage/Rows").JumpToDataIndex(static_cast<int>(row));
    Step(0.1);
  }

  void Search(std::string_view text) {
    Tap("Top/InputField");
    Shared<Input>().TypeText(text);
    Step(0.1);
  }

  // Flings a list by so many pixels, and waits until it rests.
  void Fling(std::string_view path, Vec2 by) {
    // Looked up before the swipe, because a pull can open a window over the list; the wait then
    // needs no second search by path.
    const ScrollView& view = List(path).View();
    // The swipe is centred on the visible part of the list: a pull of -400 starts 200 right of the
    // middle and ends 200 left of it.
    Game().Swipe(MiddleOf(path) - by / 2.0f, MiddleOf(path) + by / 2.0f, 0.1);
    WaitUntil([&] { return !view.IsScrolling(); });
  }
  void Pull(std::string_view row) { Fling(fmt::format("{}/Card/Strip", row), {-400, 0}); }

  void LeaveRound() {
    WaitForRound();
    Step(0.5);
    EXPECT_FALSE(Shown("SearchPopWnd"));
    Tap("PlayGameWnd/PrepareRoot/BtnBack");
    WaitFor("MainWnd");
    Step(1);
  }
};

TEST_F(SearchJourney, ASongIsFoundByItsAuthorAndPlayed) {
  OpenSearchTab();
  // Capitals and a surname alone must be enough to match "Scott Joplin".
  Search("JOPLIN");
  EXPECT_FALSE(Shown("SearchPage/Rows"));
  EXPECT_FALSE(TextShown("No songs found"));
  TapText("The Entertainer");
  LeaveRound();
  EXPECT_EQ(Round().playSongData->Author, "Scott Joplin");
  EXPECT_TRUE(Shown("AlbumRow"));
  EXPECT_TRUE(Shown("InputField/Placeholder"));
}

TEST_F(SearchJourney, NoResultStaysUntilTheBoxIsClearedAndOnlyCancelBringsBackTheRows) {
  OpenSearchTab();
  Search("ж");
  EXPECT_TRUE(TextShown("No songs found"));
  // Deleting the only letter does not take the message away. ClearBtn does, and puts the popular
  // songs in its place; the category rows return only with CancelBtn.
  Shared<Input>().PressKey("Backspace");
  Step(0.1);
  EXPECT_TRUE(TextShown("No songs found"));

  Search("夜");
  Tap("ClearBtn");
  EXPECT_FALSE(TextShown("No songs found"));
  EXPECT_TRUE(TextShown("Most popular"));
  Tap("Top/CancelBtn");
  EXPECT_TRUE(Shown("AlbumRow"));
  EXPECT_FALSE(TextShown("Most popular"));
}

TEST_F(SearchJourney, ACategoryComesBackAtTheSamePlaceAfterASongAndOpensAfreshAtItsTop) {
  constexpr auto kList = "SearchPopWnd/Scroll View";
  OpenSearchTab();
  ScrollTo(Gens);
  TapText("Classical");
  Step(0.5);
  List(kList).JumpToDataIndex(3);
  Step(0.1);
  TapText("The Entertainer");
  LeaveRound();
  // ElementsAre also checks the order, so the category's window has to be back on top of MainWnd.
  EXPECT_THAT(drive::ShownWindows(), ElementsAre("MainWnd", "SearchPopWnd"));
  EXPECT_EQ(List(kList).StartDataIndex(), 3);

  Tap("SearchPopWnd/BG2/BackBtn");
  ScrollTo(Gens);
  TapText("Classical");
  Step(0.1);
  EXPECT_EQ(List(kList).StartDataIndex(), 0);
}

TEST_F(SearchJourney, AStripKeepsItsPlaceOutOfViewAndOpensItsListWhenPulledTwice) {
  OpenSearchTab();
  ScrollTo(Hot);
  Pull("HotRow");
  const int place = List("HotRow/Card/Strip").StartDataIndex();
  EXPECT_EQ(place, 4);
  EXPECT_FALSE(Shown("SearchPopWnd"));
  ScrollTo(Album);
  // Rows leave and enter the view as the page scrolls, and a strip's place must not pass to
  // another row: UnlockRow stands at 0 while HotRow comes back to 4.
  EXPECT_EQ(List("UnlockRow/Card/Strip").StartDataIndex(), 0);
  ScrollTo(Hot);
  EXPECT_EQ(List("HotRow/Card/Strip").StartDataIndex(), place);

  // An upward drag on a strip is the page's.
  const double before = List("SearchPage/Rows").ScrollPosition();
  Fling("HotRow/Card/Strip", {0, 100});
  EXPECT_GT(List("SearchPage/Rows").ScrollPosition(), before);

  ScrollTo(Album);
  Pull("AlbumRow");
  Pull("AlbumRow");
  EXPECT_EQ(TextOf("SearchPopWnd/BG2/popText"), "Albums");
  EXPECT_TRUE(Shown("AlbumPackageItem/SongAlbumList/Album1"));
}

TEST_F(SearchJourney, AStripOfOneTileIsPulledLikeAnyOtherButNotTooSlowly) {
  OpenSearchTab();
  ScrollTo(MySongs);
  Pull("MySongsRow");
  // The wait takes the first pull out of the count. Two more pulls therefore do not open the list
  // yet, and the third after the wait does.
  Step(2);
  Pull("MySongsRow");
  Pull("MySongsRow");
  EXPECT_FALSE(Shown("SearchPopWnd"));
  Pull("MySongsRow");
  EXPECT_TRUE(Shown("SearchPopWnd"));
}

TEST_F(SearchJourney, ALockedTileStartsItsSongAfterAnAd) {
  constexpr int kLockedHotSong = 1005;
  settings.ads = AdsSetting::Fill;
  OpenSearchTab();
  ScrollTo(Hot);
  EXPECT_FALSE(Shown("Tile1001/CardBtn/HeadImage/AdFlag"));
  EXPECT_TRUE(Shown("Tile1005/CardBtn/HeadImage/AdFlag"));
  Tap("Tile1005/CardBtn");
  WaitFor("HouseAd");
  // The song stays locked while the ad is still up; the unlocking and the round follow its close.
  EXPECT_TRUE(IsLocked(kLockedHotSong));
  CloseAd();
  WaitForRound();
  EXPECT_EQ(SongId(), kLockedHotSong);
  EXPECT_FALSE(IsLocked(kLockedHotSong));
}

TEST_F(SearchJourney, RowsFollowStarsAndFavourites) {
  OpenSearchTab();
  ScrollTo(Endless);
  EXPECT_TRUE(Shown("EndlessRow/Card/EndlessHint"));
  EXPECT_FALSE(Shown("EndlessRow/Card/MoreBtn"));
  Records().SetRecordDataInt(RecordKey::kSongCrownList, 1, kFirstSong);
  Records().SetRecordDataInt(RecordKey::kSongStarList, 3, kFirstSong);
  EXPECT_TRUE(Shown("Tile1001/CardBtn/HeadImage/Marks/CrownRoot/1/Won"));
  EXPECT_FALSE(Shown("EndlessHint"));

  Tap("EndlessRow/Card/MoreBtn");
  Step(0.5);
  Tap("NoColletBtn");
  Tap("SearchPopWnd/BG2/BackBtn");
  EXPECT_TRUE(Shown("MySongsRow/Card/Strip/Tile1001"));
}

TEST_F(SearchJourney, AnAlbumsSongLeadsBackToItsAlbumOverTheListOfAlbums) {
  OpenSearchTab();
  Tap("AlbumRow/Card/MoreBtn");
  Step(0.5);
  Tap("AlbumPackageItem/SongAlbumList/Album2");
  Step(0.5);
  TapText("Cradle Song");
  LeaveRound();
  EXPECT_THAT(drive::ShownWindows(), ElementsAre("MainWnd", "SearchPopWnd", "AlbumPopWnd"));
  // Closes just the top window, so the list of albums beneath shows again.
  Tap("AlbumPopWnd/BG2/BackBtn");
  EXPECT_TRUE(Shown("AlbumPackageItem/SongAlbumList/Album2"));
}

TEST_F(SearchJourney, UnderTheCoinsTabTheAlbumTilesStandWiderApart) {
  StartAtHome();
  const auto places = [] {
    std::vector<float> xs;
    for (const Node* tile : drive::FindShown("AlbumPackageItem/SongAlbumList")->Children())
      xs.push_back(tile->AnchoredPosition().x);
    return xs;
  };
  const struct {
    const char* tab;
    std::vector<float> places;
  } cases[] = {{"Coins", {200, 550, 900}}, {"Song", {186, 540, 894}}};
  for (const auto& [tab, expected] : cases) {
    Tap(fmt::format("BottomToggleGroup/{}", tab));
    GlobalFunc::OpenWnd<SearchPopWnd>(SearchCategory{Album});
    WaitFor("AlbumPackageItem/SongAlbumList/Album1");
    EXPECT_EQ(places(), expected) << tab;
    Tap("SearchPopWnd/BG2/BackBtn");
    Step(0.5);
  }
}

TEST_F(SearchJourney, WithoutAlbumsTheirRowIsEmpty) {
  StartAtHome();
  // Emptied after the start and before the tab is opened, so the row is built from an empty table:
  // it stays on the page but has no album list.
  AlbumDataManager::Instance().ClearAllItem();
  Tap("BottomToggleGroup/Search");
  EXPECT_TRUE(Shown("AlbumRow"));
  EXPECT_FALSE(Shown("SongAlbumList"));
}

TEST_F(SearchJourney, JapanHasItsOwnGenres) {
  // Set before OpenSearchTab, which starts the game.
  settings.device.country = "JP";
  OpenSearchTab();
  ScrollTo(Gens);
  EXPECT_FALSE(Shown("CardGenre"));
  Tap("CardGenreJapan/Anime");
  WaitForText("Sakura Express");
}

TEST_F(SearchJourney, TheIpRegionSearchesInAWindowOfItsOwn) {
  settings.attribution = AttributionSetting::Organic;
  StartAtHome();
  EXPECT_FALSE(Shown("BottomToggleGroup/Search"));
  Tap("Filter/SearchBtn");
  Step(0.5);
  // Takes whichever song the loaded table has first, so the search does not depend on a fixed
  // title.
  const SongData& song = SongDataManager::Instance().GetAllItem().front();
  Search(song.Author);
  TapText(song.Name);
  WaitForRound();
  EXPECT_EQ(SongId(), song.SongId);
}

}  // namespace
}  // namespace lanefall
