/*
 * Checks what the song search offers: the list and the short strip of each category, the matches
 * and suggestions for a query, and the double pull that opens a strip's full list. Songs come from
 * a small table and the player's favourites, stars and unlocked songs from the records. Entries
 * are flattened into a line of ids and words, so that one comparison covers content, order and
 * headings together.
 */
#include <gmock/gmock.h>

#include "core/global_func.h"
#include "core/tables/album_data.h"
#include "economy/songs/song_access.h"
#include "screens/home/import/search_wnd_list.h"
#include "screens/home/search/categories.h"
#include "screens/home/search/double_pull.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using enum SongSearchTag;

class SearchRules : public CoreTest {
 protected:
  void UseSongs(std::string_view namesAndRows) {
    LeaveIpRegion();
    texts[SongDataManager::TableName()] = Table(namesAndRows);
  }

  // The songs by their ids, and the other entries by a word.
  static std::string Listed(const ListEntries& entries) {
    // The words stand in the order of the MainWndCellType values, which serve as the index; a
    // value beyond them throws instead of printing a wrong word.
    constexpr std::array kWords{"import", "hint", "heading"};
    std::vector<std::string> words;
    for (const ListEntry& entry : entries) {
      const SongData* song = SongOf(entry);
      words.push_back(song ? std::to_string(song->SongId)
                           : kWords.at(static_cast<int>(std::get<MainWndCellType>(entry))));
    }
    return fmt::to_string(fmt::join(words, " "));
  }

  // No value means that nothing is searched for, which gives the suggestions.
  static std::string Found(std::optional<std::string_view> query) {
    std::vector<std::string> words;
    for (const SearchEntry& entry : SearchSongs(query)) {
      if (const auto* song = std::get_if<const SongData*>(&entry)) {
        words.push_back(std::to_string((*song)->SongId));
      } else {
        words.emplace_back(std::get<DiyItemType>(entry) == DiyItemType::noResult ? "none" : "popular");
      }
    }
    return fmt::to_string(fmt::join(words, " "));
  }
};

TEST_F(SearchRules, EachCategoryListsItsSongs) {
  UseSongs(
      "SongId|SortId|Tag|UnlockType|Hard|CardType\n"
      "1|5|2|0|1|1,2\n"
      "2|4|0|1|2|2\n"
      "3|3|2|2|2|11\n"
      "4|2|1|5|5|\n"
      "5|1|0|3|4|1");
  // This has to come before any song is marked below, since the hint then moves behind the
  // favourites.
  EXPECT_EQ(Listed(EntriesOf(SearchCategory{MySongs})), "import heading hint");
  GlobalFunc::MarkSongUnlocked(2);
  for (const int song : {1, 4}) SetFavourite(song, true);
  // Only songs 3 and 4 have three stars, and only they appear under Endless; the two stars of song
  // 1 are not enough.
  for (const auto& [song, stars] : {std::pair{1, 2}, {3, 3}, {4, 3}})
    Records().SetRecordDataInt(RecordKey::kSongStarList, stars, song);

  const struct {
    SearchCategory category;
    const char *title, *list, *tiles;
  } cases[] = {
      {{Album}, "album", "", ""},
      {{Unlock}, "unlocked", "1 2 4", "1 2 4"},
      {{Gens, 2}, "classic", "1 2", ""},
      {{Gens, 10}, "rnb", "", ""},
      {{Gens, 11}, "search_genres", "3", ""},
      {{Hot}, "hotclassify", "1 3", "1 3"},
      {{Diffculty, 2}, "hard", "2 3", ""},
      {{Diffculty, 5}, "difficulty", "4", ""},
      {{MySongs}, "mysongclassify", "import heading 4 1 hint", "import 4 1"},
      {{Endless}, "endless", "3 4", "4"},
  };
  // CardType holds a list of numbers that are compared whole: genre 2 finds songs 1 and 2, genre
  // 11 finds song 3, and genre 10 finds none. MySongs goes by SortId, so song 4 comes before song
  // 1.
  for (const auto& [category, title, list, tiles] : cases) {
    EXPECT_EQ(TitleKeyOf(category), title);
    EXPECT_EQ(Listed(EntriesOf(category)), list) << title;
    EXPECT_EQ(Listed(TilesOf(category.tag)), tiles) << title;
  }
}

TEST_F(SearchRules, StripsAndSuggestionsStopAtEight) {
  UseSongs("SongId|SortId|Tag\n1|1|1\n2|2|2\n3|3|0\n4|4|1\n5|5|2\n6|6|1\n7|7|1\n8|8|1\n9|9|1\n10|0|2");
  for (int song = 1; song <= 10; ++song) SetFavourite(song, true);
  EXPECT_EQ(Listed(TilesOf(Unlock)), "1 2 3 4 5 6 7 8");
  // The import entry counts towards the eight, which leaves room for seven songs. Song 10 leads
  // because its SortId is 0.
  EXPECT_EQ(Listed(TilesOf(MySongs)), "import 10 1 2 3 4 5 6");
  // Songs with Tag 2 come first by SortId (10, 2, 5), then those with Tag 1. Song 3 has neither
  // tag, and song 9 falls beyond the eight.
  EXPECT_EQ(Found(std::nullopt), "popular 10 2 5 1 4 6 7 8");

  // What the player owns is suggested last, and only if it is hot.
  for (const int song : {1, 10}) GlobalFunc::MarkSongUnlocked(song);
  // Songs 1 and 10 are now owned. Song 10 has Tag 2 and moves to the end, song 1 has Tag 1 and
  // drops out, and song 9 gets a place.
  EXPECT_EQ(Found(std::nullopt), "popular 2 5 4 6 7 8 9 10");
}

TEST_F(SearchRules, AQueryMatchesNamesAndAuthorsInAnyCaseAndScript) {
  UseSongs(
      "SongId|SortId|Name|Author\n"
      "1|2|Für Elise|Beethoven\n"
      "2|1|Лунная соната|BEETHOVEN\n"
      "3|3|Οδός|Işık\n"
      "4|4|夜の歌|فيروز");
  const std::pair<const char*, const char*> cases[] = {
      {"beeTH", "2 1"}, {"FU\u0308R", "1"}, {"ЛУННАЯ", "2"},       {"ΟΔΌΣ", "3"},
      {"ışık", "3"},    {"ELİSE", "1"},     {"の", "4"},           {"يرو", "4"},
      {"ｅｌｉ", "1"},  {".*", "none"},     {"EliseBeet", "none"}, {"\xFF", "none"},
  };
  // The table has no Tag column, so no suggestions follow the heading.
  for (const auto& [query, matches] : cases)
    EXPECT_EQ(Found(query), std::string(matches) + " popular") << query;
}

TEST_F(SearchRules, OnlyTwoQuickPullsOfOneStripOpenItsList) {
  // The rows share one running state, so their order matters. The pull at 11 that opens the list
  // uses up its pair. The first one at 13 comes two seconds after its predecessor and clears the
  // count without starting a new pair, which is why the next at 13 opens nothing either.
  const struct {
    int second;
    SongSearchTag strip;
    bool isAtEnd, opens;
  } rests[] = {
      {10, Hot, true, false}, {10, Album, true, false},
      {11, Hot, true, true},                           // each strip counts its own
      {11, Hot, true, false}, {13, Hot, true, false},  // too slow
      {13, Hot, true, false}, {13, Hot, false, false},
      {14, Hot, true, false},  // a rest elsewhere in between
      {12, Hot, true, false},  // the clock put back since the first
  };
  for (const auto& rest : rests) {
    // The seconds are put in without padding, so they need two digits to give a valid time.
    SetNow(fmt::format("2026-06-15T10:00:{}", rest.second));
    EXPECT_EQ(NoteStripRest(rest.strip, rest.isAtEnd), rest.opens) << "rest " << &rest - rests;
  }
  ForgetStripPulls();
  // The clock still stands at the second of the last rest, so without the forgetting a first pull
  // noted there could make this one the second.
  EXPECT_FALSE(NoteStripRest(Hot, true));
}

}  // namespace
}  // namespace lanefall
