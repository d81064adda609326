// What a player gets: the baked tables, charts and MP3 files, read as the game reads them.
#include <numeric>

#include "bake/files.h"
#include "bake/music/field.h"
#include "bake/music/mastering.h"
#include "core/const.h"
#include "core/tables/album_data.h"
#include "core/tables/note_data.h"
#include "core/tables/song_data.h"
#include "core/tables/table_parser.h"
#include "engine/storage/archive.h"
#include "support/folders.h"

namespace lanefall {
namespace {

using namespace bake;
using testing::IsSupersetOf;

// The server keeps tables in one group folder and songs and charts in the other, so the start of
// the name decides where to look.
std::string Served(const std::string& name) {
  const char* group = name.starts_with("Tables/") ? "config-182" : "resources";
  return ReadSource(BakedFolder() / "server/android" / group / name);
}

// The call to value() throws when the table cannot be parsed, so a broken file fails the test
// rather than giving an empty list.
template <typename Row>
std::vector<Row> Rows(const std::string& name) {
  return TableParser::ParseValue<Row>(Served(name)).value();
}

std::vector<NoteData> ChartOf(const SongData& song) { return Rows<NoteData>(Const::GetNotePath(song.Note)); }

std::map<int, SongData> EverySong() {
  std::map<int, SongData> songs;
  for (const char* table : {"Tables/SoundData.txt", "Tables/SoundData_album.txt"}) {
    // A song that stands in both tables is taken once, as emplace keeps the row that came first.
    for (const SongData& song : Rows<SongData>(table)) songs.emplace(song.SongId, song);
  }
  return songs;
}

Pcm Decode(std::string mp3) { return AudioClip::FromMp3("clip", std::move(mp3))->Decode().value(); }

// For each millisecond, by how much the treble is stronger just after it than just before.
std::vector<double> Onsets(const Pcm& sound) {
  // The number of milliseconds compared on either side of a moment.
  constexpr size_t kWindow = 12;
  // One slot per millisecond, plus one for a part left over. One second of stereo at 44,100 Hz has
  // 88,200 samples, thus 44,100 frames and 1001 slots.
  std::vector<double> energy(sound.samples.size() / sound.channels * 1000 / sound.sampleRate + 1);
  // Starts at the second frame, because the line below looks back one frame in the same channel.
  for (size_t i = sound.channels; i < sound.samples.size(); ++i) {
    // The difference between neighbouring samples is large for high frequencies and small for low
    // ones, so bass hardly counts.
    const double change = sound.samples[i] - sound.samples[i - sound.channels];
    energy[i / sound.channels * 1000 / sound.sampleRate] += change * change;
  }
  std::vector<double> onsets(energy.size());
  // The first and last 12 slots stay 0, since a window there would reach outside the vector. Sound
  // too short for two windows gives zeros only.
  for (size_t i = kWindow; i + kWindow < energy.size(); ++i) {
    const double* here = &energy[i];
    // The root turns energy back into the scale of amplitude, so that a few very loud notes do not
    // outweigh the rest.
    onsets[i] = std::sqrt(std::reduce(here, here + kWindow)) - std::sqrt(std::reduce(here - kWindow, here));
  }
  return onsets;
}

// The shift, in milliseconds, that lays the tiles best on the onsets.
int Lag(std::span<const NoteData> tiles, const std::vector<double>& onsets) {
  constexpr int kReach = 60;
  // One sum for each shift from -60 to 60, 121 in all, with shift 0 at index 60.
  std::array<double, 2 * kReach + 1> fits{};
  for (const NoteData& tile : tiles) {
    // The access is checked: a tile within 60 ms of the start, or too near the end, throws.
    for (int lag = -kReach; lag <= kReach; ++lag) fits[lag + kReach] += onsets.at(tile.StartTime + lag);
  }
  // Index 75 means 15, so the sound comes 15 ms after the tiles. With no tiles all sums are equal
  // and the first wins, giving -60, which the test below refuses.
  return static_cast<int>(std::ranges::max_element(fits) - fits.begin()) - kReach;
}

TEST(BakedSongs, TilesLieOnTheOnsetsOfEquallyLoudAudio) {
  for (const auto& [id, song] : EverySong()) {
    SCOPED_TRACE(song.Name);
    const Pcm sound = Decode(Served(Const::GetSongPath(song.File)));
    EXPECT_NEAR(Loudness(sound), -15.5, 0.7);
    // The peak in either direction must stay under full scale, or the sound would be clipped.
    const auto [lowest, highest] = std::ranges::minmax(sound.samples);
    EXPECT_LT(std::max(-lowest, highest), 1);

    // Each half by itself, so that a drift shows as well as a delay.
    const std::vector<double> onsets = Onsets(sound);
    const std::vector<NoteData> chart = ChartOf(song);
    // With an odd number of tiles the middle one belongs to neither half.
    EXPECT_NEAR(Lag(std::span(chart).first(chart.size() / 2), onsets), 0, 20);
    EXPECT_NEAR(Lag(std::span(chart).last(chart.size() / 2), onsets), 0, 20);
  }
}

TEST(BakedSongs, ATileLiesAcrossTheTouchLineAsItsNoteIsHeard) {
  const Field field = ReadField(SourceFolder() / "content");
  for (const auto& [id, song] : EverySong()) {
    // Distance a tile moves in a second, so a length divided by this is a time in seconds.
    const double unitsPerSecond = song.speed * 1920;
    // An offset of 0 in the table means that none is set, and the default applies.
    const double offset = song.offset != 0 ? song.offset : -0.2;
    const double crossedBefore = field.calibration * field.tapLength / unitsPerSecond + offset;
    // Above 0, the tile's front edge has reached the line when the note sounds. Below the time the
    // tile takes to pass, its back edge has not. The cap of 80 ms keeps slow songs from feeling
    // late.
    EXPECT_GT(crossedBefore, 0) << song.Name;
    EXPECT_LT(crossedBefore, std::min(0.08, field.tapLength / unitsPerSecond)) << song.Name;
  }
}

TEST(BakedSongs, HarderSongsAreDenserAndHaveTurnsAndDoubles) {
  std::map<int, std::vector<double>> densities;
  const std::map<int, SongData> songs = EverySong();
  size_t turning = 0;
  for (const auto& [id, song] : songs) {
    const std::vector<NoteData> chart = ChartOf(song);
    // Tiles per second between the first and the last tile.
    densities[song.Hard].push_back(1000.0 * chart.size() /
                                   (chart.back().StartTime - chart.front().StartTime));
    turning += std::ranges::any_of(chart, &NoteData::isTurning);
    // A double is two neighbouring tiles with the same start time. Songs of difficulty 4 and 5
    // must have one.
    const bool hasDouble = std::ranges::adjacent_find(chart, {}, &NoteData::StartTime) != chart.end();
    EXPECT_TRUE(hasDouble || song.Hard < 4) << song.Name;
  }
  // At least a third of the songs, written as a product to avoid rounding: of 27 songs, 9 are
  // enough and 8 are not.
  EXPECT_GE(3 * turning, songs.size());
  const auto mean = [&](int hard) {
    return std::reduce(densities.at(hard).begin(), densities.at(hard).end()) / densities.at(hard).size();
  };
  // Each level must be over 15% denser than the one below, so level 5 has to exceed 1.749 times
  // level 1. A level without songs makes at() throw.
  for (int hard = 2; hard <= 5; ++hard) EXPECT_GT(mean(hard), 1.15 * mean(hard - 1)) << hard;
}

TEST(BakedSongs, EveryMarketOpensGentlyAndFillsEveryFilter) {
  std::vector<std::string> tables(SongDataManager::tableList.begin(), SongDataManager::tableList.end());
  tables.insert(tables.end(),
                {"SoundData_ip", "SoundData168", "SoundData168_us", "SoundDataIOS_ar", "SoundDataIOS_vn"});
  const auto shipped = Archive::Open(BakedFolder() / "package/AssetBundle/songs");
  for (const std::string& table : tables) {
    SCOPED_TRACE(table);
    const std::vector<SongData> songs = Rows<SongData>("Tables/" + table + ".txt");
    ASSERT_GE(songs.size(), 24u);
    // The first song has to be in the package itself, so that it can be played before anything is
    // downloaded.
    EXPECT_TRUE(shipped->Contains(songs[0].File + ".mp3"));
    EXPECT_EQ(songs[0].UnlockType, SongDataUnlockType::Free);
    EXPECT_TRUE(std::ranges::none_of(ChartOf(songs[0]), &NoteData::isTurning));

    std::set<int> tags, types, genres, difficulties, unlocks;
    for (const SongData& song : songs) {
      tags.insert(song.Tag);
      types.insert(song.SongType);
      // A song can have several genres, and all of them count.
      genres.insert(song.CardType.begin(), song.CardType.end());
      difficulties.insert(song.Hard);
      unlocks.insert(static_cast<int>(song.UnlockType));
    }
    // Tags and types may have further values, but the three counts below are exact, so a stray new
    // value fails as well as a lacking one.
    EXPECT_THAT(tags, IsSupersetOf({1, 2}));
    EXPECT_THAT(types, IsSupersetOf({2, 5}));
    EXPECT_EQ(genres.size(), 10u);
    EXPECT_EQ(difficulties.size(), 5u);
    EXPECT_EQ(unlocks.size(), 7u);
  }

  const auto albumSongs = Rows<SongAlbumData>("Tables/SoundData_album.txt");
  for (const AlbumData& album : Rows<AlbumData>("Tables/AlbumData.txt"))
    EXPECT_GE(std::ranges::count(albumSongs, album.Id, &SongAlbumData::AlbumType), 3) << album.AlbumName;
}

TEST(BakedSounds, TheCalibrationBeatFallsAsTheMarkerLands) {
  const auto effects = Archive::Open(BakedFolder() / "package/AssetBundle/fx");
  const std::vector<double> onsets = Onsets(Decode(effects->Read("MusicAdjustment.mp3").value()));
  // The index is a time in milliseconds, so the strongest onset must lie within 10 ms of 1333.
  EXPECT_NEAR(std::ranges::max_element(onsets) - onsets.begin(), 1333, 10);
  EXPECT_LT(onsets.size(), 4000u) << "the clip restarts every four seconds";
}

}  // namespace
}  // namespace lanefall
