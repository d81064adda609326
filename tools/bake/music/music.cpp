/*
 * Bakes all of the game's music: the sound effects first, then each song's chart and audio as a
 * job of its own, and last the tables and the checks across them. The jobs share one Studio and
 * one catalogue, and each completes the row of its own song. The song tables are therefore made
 * after the jobs, when the rows have their lengths, speeds and tile counts.
 */
#include "bake/music/music.h"

#include <algorithm>
#include <array>
#include <set>

#include "bake/music/catalogue.h"
#include "bake/music/mastering.h"
#include "bake/music/playability.h"
#include "bake/music/song_tables.h"
#include "bake/music/synthesizer.h"
#include "bake/text/sheet.h"
#include "core/const.h"

namespace lanefall::bake {
namespace {

// Raise it when the synthesizer or the mastering changes. The notes are part of the recipe.
constexpr int kAudioVersion = 1;

// In decibels below full scale, as Loudness measures them. The recipe does not include these two
// levels, so a change to them counts as a change to the mastering.
constexpr double kSongLoudness = -15;
constexpr double kEffectLoudness = -18;
constexpr double kRingOutSeconds = 1.2;
constexpr double kShortestSong = 60;
constexpr double kLongestSong = 150;
constexpr double kPreviewSeconds = 20;
// The first songs of the catalogue ship in the package; the others download.
constexpr size_t kShippedSongs = 3;

constexpr std::array kSoundsOfTheGame = {
    Const::sound_1101,        Const::sound_2001,        Const::sound_2002,         Const::sound_2003,
    Const::sound_2004,        Const::sound_2005,        Const::sound_2008,         Const::sound_2009,
    Const::sound_2010,        Const::sound_death,       Const::sound_hitgold,      Const::sound_goldStart,
    Const::sound_goldExplore, Const::sound_adjustMusic, Const::sound_usePropSpeed, Const::sound_costsound,
    Const::sound_pk,          Const::sound_count,       Const::sound_start};

enum class Use { kSong, kEffect };

// The extra time lets the last notes ring. FadeOut is given the same number of seconds, so the
// fade covers this tail and leaves the score itself at full level.
double Length(const Score& score) { return score.Seconds() + kRingOutSeconds; }

// What the jobs share.
class Studio {
 public:
  explicit Studio(Bake& bake) : bake_(bake), band_(ReadBand(bake.Content() / "songs")) {}

  std::string RecordMp3(const Score& score, Use use) {
    const Arrangement arrangement = Arrange(score, band_);
    // The use is part of the recipe because it decides the loudness and the trimming: one score
    // recorded for both uses gives two different files.
    Recipe recipe(use == Use::kSong ? "song" : "sound", kAudioVersion);
    recipe.Add(Fingerprint(arrangement)).Add(fmt::to_string(Length(score)));
    Files made = bake_.Cached(score.file.string(), recipe, [&] {
      Pcm sound = Render(score, arrangement);
      // Loudness is set before the fade, so the faded tail does not enter the measurement.
      // Trimming follows the fade, which is what makes the tail quiet. A song is not trimmed,
      // because its row's times are worked out from the full Length.
      Normalise(sound, use == Use::kSong ? kSongLoudness : kEffectLoudness);
      FadeOut(sound, kRingOutSeconds);
      if (use == Use::kEffect) TrimEnd(sound);
      return Files{{"mp3", EncodeGaplessMp3(sound)}};
    });
    return std::move(made["mp3"]);
  }

 private:
  Pcm Render(const Score& score, const Arrangement& arrangement) {
    try {
      return synthesizer_.Render(arrangement, Length(score));
    } catch (const std::range_error& fault) {
      // The synthesizer is given no file name, so its range fault is rethrown here with the score
      // that caused it.
      throw BakeError(score.file, fault.what());
    }
  }

  Bake& bake_;
  Band band_;
  Synthesizer synthesizer_;
};

// Fills in what the score and the chart decide.
void CompleteRow(SongData& row, const Score& score, const Chart& chart, const Field& field) {
  const double length = Length(score);
  // The second style is kept for the chorus, which makes the best preview.
  const auto chorus = std::ranges::find(score.sections, 2, &Section::style);
  row.TryStart = chorus == score.sections.end() ? 0 : static_cast<float>(chorus->start);
  // A chorus at 50 seconds in a song of 61.2 ends its preview at 61.2, not at 70.
  row.TryEnd = static_cast<float>(std::min(length, row.TryStart + kPreviewSeconds));
  // Seconds times thousandths give milliseconds: a song of 100 seconds has its marks at 33000,
  // 66000 and 99000.
  for (int perMille : {330, 660, 990}) row.StarProgess.push_back(static_cast<int>(length * perMille));
  row.Scene = {1001, 1002, 1003};
  // From 55 at difficulty 1 to 115 at difficulty 5.
  row.Reward = 40 + 15 * row.Hard;
  // A hold counts once, and a double counts as two.
  row.TotalHitCount = static_cast<int>(chart.size());
  // The tempo of the first section stands for the whole song; a score without sections must not
  // get here.
  row.bpm = static_cast<float>(score.sections.front().quartersPerMinute);
  row.speed = static_cast<float>(field.speed);
  row.offset = static_cast<float>(field.MusicOffset());
}

// The field is taken by value, because each job sets its own song's speed in it.
void BakeSong(Bake& bake, Studio& studio, Song& song, Field field, Shipping shipping) {
  const Score score = ReadScore(song.score);
  // The ring-out counts: a score of 149 seconds lasts 150.2 and is refused.
  if (Length(score) < kShortestSong || Length(score) > kLongestSong) {
    throw BakeError(song.score, fmt::format("lasts {:.0f} seconds, not {} to {}", Length(score),
                                            kShortestSong, kLongestSong));
  }
  const Difficulty& difficulty = DifficultyOf(song.row.Hard);
  // Must come before the chart is derived, since the field turns lengths into times by dividing by
  // the speed, which is 0 until now.
  field.speed = difficulty.speed;
  const Chart chart = DeriveChart(score, difficulty, field);
  // Comes before the recording, so an unplayable chart fails without its audio being rendered.
  CheckPlayable(chart, field, song.score);
  CompleteRow(song.row, score, chart, field);
  bake.Out().AddToGroup(Group::kResources, Const::GetNotePath(song.row.Note), ChartText(chart), shipping);

  const std::string mp3 = studio.RecordMp3(score, Use::kSong);
  if (shipping == Shipping::kInPackage) bake.Out().AddToArchive("songs", song.row.File + ".mp3", mp3);
  // The shipped songs go to the server as well, so this group holds the audio of the whole
  // catalogue.
  bake.Out().AddToGroup(Group::kResources, "Songs/" + song.row.File + ".mp3", mp3, Shipping::kServerOnly);
}

void BakeSounds(Bake& bake, Studio& studio) {
  bake.ForEach(bake.Sources("sounds", ".abc"), [&](const std::filesystem::path& abc) {
    bake.Out().AddToArchive("fx", abc.stem().string() + ".mp3",
                            studio.RecordMp3(ReadScore(abc), Use::kEffect));
  });
  // The loop above bakes whatever sources exist; this one starts from the ids that the game plays
  // and finds those with no source.
  for (const char* id : kSoundsOfTheGame) {
    const std::filesystem::path abc = bake.Content() / "sounds" / fmt::format("{}.abc", id);
    if (!exists(abc)) bake.Fail(BakeError(abc, "is missing, and the game plays it"));
  }
}

void CheckAlbumTexts(const Bake& bake, const std::vector<Album>& albums) {
  // Keys of all the language sheets go into one set, so a key counts as present when any one sheet
  // has it in its first column.
  std::set<std::string> keys;
  for (const std::filesystem::path& file : bake.Sources("languages", ".tsv")) {
    for (const SheetLine& line : ReadSheet(file)) keys.insert(line.cells.front());
  }
  for (const Album& album : albums) {
    // An album with the key "a" needs both "a" and "a_about".
    for (const std::string& key : {album.nameKey, album.DescriptionKey()}) {
      if (!keys.contains(key))
        throw BakeError(bake.Content() / "songs/albums.tsv", album.line, fmt::format("no text \"{}\"", key));
    }
  }
}

}  // namespace

void BakeMusic(Bake& bake) {
  Studio studio(bake);
  BakeSounds(bake, studio);

  Catalogue catalogue = ReadCatalogue(bake.Content() / "songs");
  const Field field = ReadField(bake.Content());
  // The index is the song's place in the catalogue, so moving a row can change which songs ship in
  // the package. The jobs hold references into `songs`, which must not grow or shrink while they
  // run.
  bake.RunJobs(catalogue.songs.size(), [&](size_t i) {
    BakeSong(bake, studio, catalogue.songs[i], field,
             i < kShippedSongs ? Shipping::kInPackage : Shipping::kServerOnly);
  });
  for (auto& [name, text] : SongTables(catalogue))
    bake.Out().AddToGroup(Group::kConfig, "Tables/" + name + ".txt", std::move(text), Shipping::kInPackage);
  CheckSongReferences(catalogue, bake.Content());
  CheckAlbumTexts(bake, catalogue.albums);
}

}  // namespace lanefall::bake
