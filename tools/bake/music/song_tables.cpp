/*
 * Writes the catalogue out as the texts of the game's tables. SongTables names the tables and
 * fills them from MarketTable, AlbumSongTable and AlbumTable; these choose and order the rows as
 * lists of cells, which TableText turns into lines. SongCells makes the columns that market and
 * album song tables share. Sorting is done on copies, so the catalogue keeps its order for the
 * next table.
 */
#include "bake/music/song_tables.h"

#include <algorithm>
#include <array>

#include "bake/text/sheet.h"

namespace lanefall::bake {
namespace {

struct Market {
  std::string_view suffix;
  Genre favourite;
};

// Each has a table for Android and one for the other platforms.
constexpr std::array<Market, 8> kMarkets = {{{"", kPop},
                                             {"_ar", kRnb},
                                             {"_es", kPop},
                                             {"_pt", kEdm},
                                             {"_jp", kJpop},
                                             {"_vn", kKpop},
                                             {"_us", kRock},
                                             {"_ru", kClassic}}};
// The ip region and the test channel have one table each.
constexpr std::array<Market, 3> kSpecialMarkets = {{{"_ip", kClassic}, {"168", kEdm}, {"168_us", kRnb}}};

// The home list shows a banner of MainUIData above every so many songs.
constexpr int kSongsPerSection = 4;
constexpr int kSections = 6;

// A row as its columns' names and cells.
using Cells = std::vector<std::pair<std::string, std::string>>;

// The names come from the first row alone, so all rows need the same columns in the same order.
// They are written twice, which makes the first row of cells the third line. No rows give an empty
// text, without names.
std::string TableText(const std::vector<Cells>& rows) {
  std::string text;
  for (const Cells& row : rows) {
    std::vector<std::string> names;
    std::vector<std::string> cells;
    for (const auto& [name, cell] : row) {
      names.push_back(name);
      cells.push_back(cell);
    }
    if (text.empty()) text = TableLine(names) + TableLine(names);
    text += TableLine(cells);
  }
  return text;
}

// `section` is 0 for a song with no banner above it. Lists become one cell, such as "1,2", and the
// bpm is rounded to a whole number: 127.6 is written as 128.
Cells SongCells(const SongData& song, int sortId, int section) {
  using fmt::to_string;
  const auto list = [](const std::vector<int>& numbers) { return to_string(fmt::join(numbers, ",")); };
  return {{"SongId", to_string(song.SongId)},
          {"SortId", to_string(sortId)},
          {"OrignSortID", to_string(sortId)},
          {"Section", to_string(section)},
          {"Name", song.Name},
          {"Author", song.Author},
          {"Cover", song.Cover},
          {"Note", song.Note},
          {"File", song.File},
          {"Scene", list(song.Scene)},
          {"Hard", to_string(song.Hard)},
          {"Reward", to_string(song.Reward)},
          {"UnlockType", to_string(static_cast<int>(song.UnlockType))},
          {"UnlockNum", to_string(song.UnlockNum)},
          {"Tag", to_string(song.Tag)},
          {"SongType", to_string(song.SongType)},
          {"CardType", list(song.CardType)},
          {"StarProgess", list(song.StarProgess)},
          {"TryStart", fmt::format("{:.2f}", song.TryStart)},
          {"TryEnd", fmt::format("{:.2f}", song.TryEnd)},
          {"TotalHitCount", to_string(song.TotalHitCount)},
          {"bpm", fmt::format("{:.0f}", song.bpm)},
          {"speed", to_string(song.speed)},
          {"offset", to_string(song.offset)}};
}

std::string MarketTable(const Catalogue& catalogue, Genre favourite) {
  std::vector<SongData> songs;
  for (const Song& song : catalogue.songs) {
    if (song.listed) songs.push_back(song.row);
  }
  // The first listed song stays on top whatever its difficulty, so there must be one. False sorts
  // before true: with kPop as favourite, a kPop song of Hard 1 has (1, false) and precedes the
  // others of Hard 1 with (1, true), and these precede Hard 2. Equal songs keep the catalogue's
  // order.
  std::ranges::stable_sort(songs.begin() + 1, songs.end(), {}, [&](const SongData& song) {
    return std::pair(song.Hard, std::ranges::count(song.CardType, favourite) == 0);
  });
  std::vector<Cells> rows;
  for (int i = 0; i < std::ssize(songs); ++i) {
    // Every fourth song opens a section: i = 20 gives 20 / 4 % 6 + 1 = 6, and i = 24 comes round
    // to 1 again.
    const int section = i % kSongsPerSection == 0 ? i / kSongsPerSection % kSections + 1 : 0;
    rows.push_back(SongCells(songs[i], i + 1, section));
  }
  return TableText(rows);
}

std::string AlbumSongTable(const Catalogue& catalogue) {
  std::vector<Song> songs = catalogue.songs;
  // Album 0 means no album. Songs that are not listed stay in, unlike in MarketTable.
  std::erase_if(songs, [](const Song& song) { return song.album == 0; });
  std::ranges::stable_sort(songs, {}, [](const Song& song) { return std::pair(song.album, song.row.Hard); });
  std::vector<Cells> rows;
  for (int sortId = 1; const Song& song : songs) {
    // The order runs on through all albums rather than starting again in each.
    rows.push_back(SongCells(song.row, sortId++, 0));
    rows.back().emplace_back("AlbumType", fmt::to_string(song.album));
  }
  return TableText(rows);
}

std::string AlbumTable(const Catalogue& catalogue) {
  std::vector<Cells> rows;
  for (int sortId = 1; const Album& album : catalogue.albums) {
    // AlbumType repeats the id, which AlbumSongTable also writes for each song of the album; the
    // two must agree.
    rows.push_back({{"Id", fmt::to_string(album.id)},
                    {"AlbumName", album.nameKey},
                    {"AlbumDescription", album.DescriptionKey()},
                    {"AlbumIconRes", fmt::format("album{}", album.id)},
                    {"AlbumBgRes", fmt::format("album{}_wide", album.id)},
                    {"SortId", fmt::to_string(sortId++)},
                    {"AlbumType", fmt::to_string(album.id)}});
  }
  return TableText(rows);
}

}  // namespace

Files SongTables(const Catalogue& catalogue) {
  Files tables = {{"SoundData_album", AlbumSongTable(catalogue)},
                  {"AlbumData", AlbumTable(catalogue)},
                  {"AlbumData_ip", AlbumTable(catalogue)}};
  for (const auto& [suffix, favourite] : kMarkets) {
    // "_ar" gives SoundData_ar and SoundDataIOS_ar with the same text.
    tables[fmt::format("SoundData{}", suffix)] = MarketTable(catalogue, favourite);
    tables[fmt::format("SoundDataIOS{}", suffix)] = MarketTable(catalogue, favourite);
  }
  for (const auto& [suffix, favourite] : kSpecialMarkets)
    tables[fmt::format("SoundData{}", suffix)] = MarketTable(catalogue, favourite);
  return tables;
}

}  // namespace lanefall::bake
