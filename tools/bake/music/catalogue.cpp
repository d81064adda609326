/*
 * Turns the song list and the album list of a folder into checked rows, and then checks that two
 * other tables name only songs listed there. Albums are read before songs, since each song's album
 * is looked up among them. A song is checked against the songs accepted before it and appended
 * afterwards, so the order of rows matters. The first fault throws and ends the work.
 */
#include "bake/music/catalogue.h"

#include <algorithm>
#include <set>

#include "bake/music/chart.h"
#include "bake/music/records.h"
#include "bake/music/source_table.h"
#include "core/tables/config_entries.h"
#include "core/tables/global_data.h"
#include "core/tables/reward_data.h"

namespace lanefall::bake {
namespace {

constexpr int kSongReward = 2;  // a milestone's `RewardType`

// The last three are free too; the home page has a tag for the gifts.
const std::map<std::string, int> kUnlockTypes = {{"free", 0}, {"coins", 1}, {"ad", 2},     {"coins or ad", 3},
                                                 {"gift", 4}, {"bonus", 5}, {"special", 6}};
const std::map<std::string, int> kTags = {{"", 0}, {"new", 1}, {"hot", 2}};
const std::map<std::string, int> kSongTypes = {{"", 0}, {"classic", 2}, {"carnival", 5}};
const std::map<std::string, Genre> kGenres = {{"pop", kPop},   {"classic", kClassic},
                                              {"edm", kEdm},   {"rock", kRock},
                                              {"kpop", kKpop}, {"nostalgia", kNostalgia},
                                              {"jpop", kJpop}, {"acg", kAcg},
                                              {"mug", kMug},   {"rnb", kRnb}};

// Translates one record without judging its ranges, which CheckSong does next. The id's text
// serves as Cover, Note and File alike, so a song's chart and audio are later named after its id.
Song ReadSong(const Record& record, const std::filesystem::path& folder) {
  Song song{.score = folder / (record.Text("Score") + ".abc"),
            .album = record.Number("Album"),
            .listed = record.Meaning<bool>(record.Text("Listed"), {{"yes", true}, {"no", false}})};
  SongData& row = song.row;
  row.SongId = record.Number("Id");
  row.Cover = row.Note = row.File = record.Text("Id");
  row.Name = record.Text("Name");
  row.Author = record.Text("Author");
  row.Hard = record.Number("Hard");
  row.UnlockType = static_cast<SongDataUnlockType>(record.Meaning(record.Text("Unlock"), kUnlockTypes));
  row.UnlockNum = record.Number("Price");
  row.Tag = record.Meaning(record.Text("Tag"), kTags);
  row.SongType = record.Meaning(record.Text("Type"), kSongTypes);
  for (const std::string& genre : Words(record.Text("Genres"), ','))
    row.CardType.push_back(record.Meaning(genre, kGenres));
  return song;
}

// `earlier` holds all the albums but just the songs of the rows above, so the song cannot meet
// itself in the search for a duplicate id.
void CheckSong(const Song& song, const Catalogue& earlier, const Record& record) {
  const SongData& row = song.row;
  // From the second launch on, a song that an ad unlocks is sold too.
  const bool sold =
      row.UnlockType >= SongDataUnlockType::Coin && row.UnlockType <= SongDataUnlockType::CoinAndAd;
  if (row.SongId < 1000 || row.SongId > 9999) throw record.Fault("a song's id has four digits");
  if (std::ranges::any_of(earlier.songs, [&](const Song& other) { return other.row.SongId == row.SongId; }))
    throw record.Fault("another song has this id");
  // DifficultyOf indexes its table with this number, so a wrong one is caught here, where the row
  // can still be named.
  if (row.Hard < 1 || row.Hard > kHardest) throw record.Fault("difficulty runs from 1 to 5");
  // Faults both ways: a song for coins at price 0 fails, and so does a free one at price 50.
  if (sold != (row.UnlockNum > 0)) throw record.Fault("a song has a price exactly when it is locked");
  if (!exists(song.score)) throw record.Fault(fmt::format("no score {}", song.score.string()));
  // Album 0 stands for none, which a listed song may have. An unlisted song is reached through its
  // album alone, so it is looked up even when the number is 0.
  if ((song.album != 0 || !song.listed) && std::ranges::count(earlier.albums, song.album, &Album::id) == 0)
    throw record.Fault(fmt::format("no album {}", song.album));
  // No song has been accepted yet, so this is the first row.
  if (earlier.songs.empty() && (row.Hard != 1 || row.UnlockType != SongDataUnlockType::Free || !song.listed))
    throw record.Fault("the first song must be listed, free and easy");
}

}  // namespace

Catalogue ReadCatalogue(const std::filesystem::path& folder) {
  Catalogue catalogue;
  for (const Record& record : ReadRecords(folder / "albums.tsv"))
    catalogue.albums.push_back({record.Number("Id"), record.Text("Key"), record.line});
  for (const Record& record : ReadRecords(folder / "catalogue.tsv")) {
    Song song = ReadSong(record, folder);
    CheckSong(song, catalogue, record);
    catalogue.songs.push_back(std::move(song));
  }
  return catalogue;
}

void CheckSongReferences(const Catalogue& catalogue, const std::filesystem::path& content) {
  // The ids are kept as text because the config rows hold them as text; numeric ids are formatted
  // before the lookup. Unlisted songs are left out, so naming one fails just as an unknown id
  // does.
  std::set<std::string> listed;
  for (const Song& song : catalogue.songs) {
    if (song.listed) listed.insert(fmt::to_string(song.row.SongId));
  }
  const auto require = [&](const std::string& id, const auto& table, const auto& row) {
    if (!listed.contains(id)) throw table.Fault(row, fmt::format("no listed song {}", id));
  };

  const SourceTable<GlobalData> config(content, "GlobalData");
  for (int entry : {ConfigEntry::kPkSongs1, ConfigEntry::kPkSongs2, ConfigEntry::kBlindBoxSongs}) {
    const GlobalData& row = config.At(entry);
    if (row.StringValue.empty()) throw config.Fault(row, "names no song");
    // One cell holds several ids, so "1001/1002" is looked up as two songs.
    for (const std::string& id : Words(row.StringValue, '/')) require(id, config, row);
  }
  const SourceTable<RewardData> milestones(content, "RewardData");
  for (const RewardData& row : milestones.Rows()) {
    // For this type of reward RewardSum is a song's id; rows of other types are passed over.
    if (static_cast<int>(row.RewardType) == kSongReward)
      require(fmt::to_string(row.RewardSum), milestones, row);
  }
}

}  // namespace lanefall::bake
