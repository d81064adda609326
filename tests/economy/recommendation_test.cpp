/*
 * Checks which songs are offered after a round and on what terms. Recommend returns a list with a
 * cursor, and passing that cursor to the next call moves the list on. NextSongAfter and
 * NextOpenSongAfter pick a single song, and TermsOf says what it costs the player. Songs come from
 * a small table of rows, or from the album tables for album songs.
 */
#include "economy/songs/recommendation.h"

#include <gmock/gmock.h>

#include "core/global_func.h"
#include "core/records/data_manager.h"
#include "core/tables/album_data.h"
#include "core/tables/global_data.h"
#include "economy/songs/song_access.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

class RecommendationTest : public CoreTest {
 protected:
  // Rows of "id|sort|unlock type".
  void Catalogue(const std::string& rows) {
    texts[SongDataManager::TableName()] = Table("SongId|SortId|UnlockType\n" + rows);
  }
  // Looks in the main table first and then in the album songs. The id must be in one of them, as
  // the second lookup is not checked for null.
  static const SongData& Song(int id) {
    const SongData* song = SongDataManager::Instance().GetItem(id);
    return song ? *song : *SongAlbumDataManager::Instance().GetItem(id);
  }
  static std::vector<int> Ids(const Recommendation& list) {
    std::vector<int> ids;
    for (const SongData* song : list.songs) ids.push_back(song->SongId);
    return ids;
  }
};

TEST_F(RecommendationTest, LockedSongsComeFirstFromBehindTheCursor) {
  Catalogue("1|10|0\n2|20|1\n3|30|2\n4|40|4\n5|50|3\n6|60|1\n10000|70|1\n7|5|0");
  GlobalFunc::MarkSongUnlocked(6);

  const Recommendation list = Recommend(Song(1), 20);
  // Locked songs sorted after 20 lead, which are 3 and 5, then the search wraps round to 2. The
  // open ones follow by sort: 7, 4 and 6. The played song and 10000 are left out.
  EXPECT_THAT(Ids(list), ElementsAre(3, 5, 2, 7, 4, 6));
  // The cursor is the sort value of song 2.
  EXPECT_EQ(list.nextCursor, 20) << "the last of fewer than five locked songs";
}

TEST_F(RecommendationTest, ALongListIsCutToTenAndMovesOnByFive) {
  std::string rows = "100|100|0";
  // Id and sort are the same number here, so the expected lists can be read as sort values too.
  for (int id = 1; id <= 12; ++id) rows += fmt::format("\n{0}|{0}|1", id);
  Catalogue(rows);

  const Recommendation first = Recommend(Song(100), 0);
  EXPECT_THAT(Ids(first), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  // The first call moved the cursor to the fifth song, so this list starts at 6 and wraps after
  // 12.
  EXPECT_THAT(Ids(Recommend(Song(100), first.nextCursor)), ElementsAre(6, 7, 8, 9, 10, 11, 12, 1, 2, 3));
}

TEST_F(RecommendationTest, AnAlbumSongLeadsThroughItsAlbumAndIntoTheNext) {
  Catalogue("1|1|0");
  std::string rows = "SongId|SortId|AlbumType\n202|2|2\n201|1|2";
  for (int id = 101; id <= 113; ++id) rows += fmt::format("\n{0}|{0}|1", id);
  texts[SongAlbumDataManager::TableName()] = Table(rows);
  texts[AlbumDataManager::TableName()] = Table("Id|SortId\n1|1\n2|2");

  EXPECT_EQ(Recommend(Song(101), 0).songs.size(), 12u) << "its own album has no limit";
  // After the rest of album 2 comes the next album, wrapping round to album 1, and the list stops
  // at ten.
  EXPECT_THAT(Ids(Recommend(Song(201), 0)), ElementsAre(202, 101, 102, 103, 104, 105, 106, 107, 108, 109));
  EXPECT_EQ(NextSongAfter(Song(201))->SongId, 202);
  // The single next song stays within the album and wraps to its start.
  EXPECT_EQ(NextSongAfter(Song(202))->SongId, 201);
}

TEST_F(RecommendationTest, TheNextSongSkipsWhatTheButtonCannotOpen) {
  Catalogue("2|20|1\n1|10|0\n3|30|2\n4|40|0\n5|50|3");
  GlobalFunc::MarkSongUnlocked(5);
  // Its sort value lies between songs 2 and 3, yet the search starts from the front, as an
  // imported song has no place in the table.
  const SongData imported{.SongId = -7, .SortId = 25, .isDiy = true};

  const struct {
    const SongData& played;
    int next, nextOpen;
  } cases[] = {{Song(1), 3, 4}, {Song(2), 3, 4}, {Song(4), 5, 5}, {Song(5), 1, 1}, {imported, 1, 1}};
  for (const auto& [played, next, nextOpen] : cases) {
    EXPECT_EQ(NextSongAfter(played)->SongId, next) << played.SongId;
    EXPECT_EQ(NextOpenSongAfter(played)->SongId, nextOpen) << played.SongId;
  }
  // The first song is the first row, even though song 1 sorts before it and the next-song search
  // skips song 2.
  EXPECT_EQ(FirstSong()->SongId, 2);
  EXPECT_EQ(FirstOpenSong()->SongId, 1);
}

TEST_F(RecommendationTest, TheNextSongAsksWhatItsCardAsks) {
  texts["Tables/GlobalData"] = Table("Index|Value\n108|15");
  GlobalDataManager::Instance().Reload();
  LeaveIpRegion();
  using enum SongDataUnlockType;
  const struct {
    SongDataUnlockType unlock;
    bool bought, freePeriod;
    SongTerms terms;
  } cases[] = {
      {Free, false, false, SongTerms::Free}, {Coin, false, false, SongTerms::Price},
      {Ad, false, false, SongTerms::Ad},     {CoinAndAd, false, false, SongTerms::Ad},
      {Coin, true, false, SongTerms::Free},  {Coin, false, true, SongTerms::Free},
      {Ad, false, true, SongTerms::Free},
  };
  for (int id = 1; const auto& c : cases) {
    SCOPED_TRACE(id);
    // A new id for each case keeps one case's purchase from making a later song free.
    const SongData song{.SongId = id++, .UnlockType = c.unlock, .UnlockNum = 150};
    if (c.bought) GlobalFunc::MarkSongUnlocked(song.SongId);
    // Set in every pass, so that the free period does not carry over.
    DataManager::SetIsLimitTimeStart(c.freePeriod);
    EXPECT_EQ(TermsOf(song), c.terms);
  }
}

}  // namespace
}  // namespace lanefall
