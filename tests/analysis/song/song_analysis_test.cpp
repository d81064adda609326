/*
 * Analyses whole made-up sounds and checks onsets, tempo, sections and the stored form of the
 * result. AnalyzeSong takes decoded sound or an encoded clip, and both must agree, whatever the
 * channels, the sample rate or the other threads at work. A frame is 1470 samples at 44100 Hz, so
 * 30 of them make a second. The last test stores an analysis and reads it back.
 */
#include "analysis/song/song_analysis.h"

#include <numbers>
#include <thread>

#include <gmock/gmock.h>

#include "analysis/chart/chart_rules.h"
#include "analysis/signal/spectra.h"
#include "analysis/song/analysis_cache.h"
#include "engine/base/random.h"
#include "engine/base/temp_folder.h"
#include "engine/storage/files.h"
#include "support/mp3.h"

namespace lanefall {
namespace {

TEST(SongAnalysis, FindsEachClickInTheFrameAfterIt) {
  // A beat every 15 frames. A frame's window ends where the frame begins, and the last 20 are never decided.
  const DIYSongData song = AnalyzeSong(Drums(10.02));
  ASSERT_EQ(song.length, 300);
  std::vector<int> expected, found;
  // The beats are half a second apart. The last one expected is at 271, since 286 lies in the
  // undecided end.
  for (int frame = 16; frame < 280; frame += 15) expected.push_back(frame);
  for (const Onset& onset : song.BandOf(OnsetType::All).onsets) found.push_back(onset.index);
  EXPECT_EQ(found, expected);
}

TEST(SongAnalysis, FindsTheTempoOfSteadyBeatsAndCoversTheSong) {
  const std::pair<double, int> cases[]{{85, 44100},  {100, 44100}, {120, 44100},
                                       {128, 44100}, {150, 44100}, {110, 48000}};
  for (const auto& [bpm, rate] : cases) {
    SCOPED_TRACE(bpm);
    const DIYSongData song = AnalyzeSong(Drums(45, bpm, rate, 1));
    EXPECT_NEAR(song.beatGrid.MainTempo(), bpm, 2);
    // The grid must reach both ends of the song: its first beat comes within 25 frames and its
    // last within 75, or 2.5 seconds, of the end.
    EXPECT_LT(song.beatGrid.NextBeatIndex(0), 25);
    EXPECT_GT(song.beatGrid.PrevBeatIndex(song.length), song.length - 75);
  }
  EXPECT_TRUE(AnalyzeSong(Drums(20), {.calculateTempo = false}).beatGrid.beats.empty());
}

TEST(SongAnalysis, MarksWhereTheLoudnessSteps) {
  constexpr int kRate = 44100;
  Pcm sound{kRate, 1, std::vector<float>(60 * kRate)};
  Random random(1);
  for (int i = 0; i < 60 * kRate; ++i) {
    // Twenty seconds in the middle are ten times as loud, so a rise is due near frame 450 and a
    // fall near 1050, each to within half a second.
    const bool isLoud = i >= 15 * kRate && i < 35 * kRate;
    sound.samples[i] = random.Range(-1.0f, 1.0f) * (isLoud ? 0.5f : 0.05f);
  }
  const SectionChanges sections = AnalyzeSong(sound).sections;
  // The very start of the sound may count as a rise too.
  EXPECT_EQ(std::distance(sections.changes.lower_bound(100), sections.changes.end()), 2);
  EXPECT_NEAR(sections.NextChangeIndex(100), 15 * 30, 15);
  EXPECT_GT(sections.NextChange(100), 0);
  EXPECT_NEAR(sections.PrevChangeIndex(1800), 35 * 30, 15);
  EXPECT_LT(sections.PrevChange(1800), 0);
}

TEST(SongAnalysis, SilenceFlatSoundAndScrapsGiveOnlyNumbers) {
  std::vector<Pcm> sounds{Tone(25, 440, 44100, 1, 0), Tone(25, 300, 44100, 1)};
  // Lengths on and around whole frames: 1469 samples are one short of the first frame and must
  // give an analysis of length 0 without failing.
  for (const int samples : {0, 1469, 1470, 2940, 4410, 21 * 1470, 102 * 1470})
    sounds.push_back(Tone(samples / 44100.0));
  const auto isNumber = testing::Truly([](float value) { return std::isfinite(value); });

  for (const Pcm& sound : sounds) {
    const DIYSongData song = AnalyzeSong(sound);
    SCOPED_TRACE(song.length);
    EXPECT_EQ(song.length, std::ssize(sound.samples) / sound.channels / kFrameSpacing);
    for (const AnalysisData& band : song.analyses)
      for (const auto& curve : {band.magnitude, band.flux, band.magnitudeSmooth, band.magnitudeAvg})
        EXPECT_THAT(curve, testing::Each(isNumber));
    // The sum is finite only if both parts are, so one check covers the two.
    for (const auto& [frame, beat] : song.beatGrid.beats) EXPECT_THAT(beat.bpm + beat.length, isNumber);
    // Only the two sounds of 25 seconds are this long. Their start may count as an onset, but
    // nothing after it may.
    if (song.length > 200) {
      EXPECT_THAT(song.BandOf(OnsetType::All).onsets, testing::SizeIs(testing::Le(1u)));
    }
  }
}

TEST(SongAnalysis, OneSongGivesOneResultHoweverItArrives) {
  EXPECT_EQ(AnalyzeSong(Drums(15, 97, 44100, 1)), AnalyzeSong(Drums(15, 97, 44100, 2)));
  const AudioClipPtr clip = AudioClip::FromMp3("", EncodeMp3(Drums(15, 97)));
  // The clip is analysed once from its encoded form and once from sound decoded beforehand.
  EXPECT_EQ(AnalyzeSong(*clip), AnalyzeSong(*clip->Decode()));

  std::stop_source stopped;
  stopped.request_stop();
  // The stop was requested before the start, so there must be no result at all, not a partial one.
  EXPECT_FALSE(AnalyzeSong(*clip, {}, stopped.get_token()));
}

// A kick on every beat, made at that rate: two decaying tones that every rate carries.
Pcm Kicks(double seconds, double bpm, int sampleRate) {
  Pcm sound{sampleRate, 2, std::vector<float>(std::lround(seconds * sampleRate) * 2)};
  const auto samples = std::ssize(sound.samples) / 2;
  for (int beat = 1; beat * 60 / bpm < seconds; ++beat) {
    const auto start = std::lround(beat * 60 / bpm * sampleRate);
    // A kick lasts a tenth of a second, by when it has faded to about 2 percent; the bound keeps
    // one near the end inside the buffer.
    for (long i = start; i < std::min<long>(samples, start + sampleRate / 10); ++i) {
      const double time = static_cast<double>(i - start) / sampleRate;
      // Both tones lie well under 4000 Hz, the highest that the lowest rate below, 8000, can
      // carry.
      const double kick = std::exp(-time * 40) * (std::sin(2 * std::numbers::pi * 110 * time) +
                                                  std::sin(2 * std::numbers::pi * 1300 * time));
      sound.samples[2 * i] = sound.samples[2 * i + 1] = static_cast<float>(0.4 * kick);
    }
  }
  return sound;
}

TEST(SongAnalysis, ASongGivesTheSameChartAtEveryRate) {
  const auto analyse = [](int rate) {
    const AudioClipPtr clip = AudioClip::FromMp3("", EncodeMp3(Kicks(45, 104, rate)));
    // The count is given as if at 44100 Hz, whatever the clip's own rate. The chart rules take
    // their times from it, so it has to be the same for all.
    EXPECT_EQ(AnalysedSamplesOf(*clip), 45 * 44100);
    const DIYSongData song = *AnalyzeSong(*clip);
    const ChartRules rules{
        .samples = AnalysedSamplesOf(*clip), .length = 45, .gap = 0.2f, .holdChance = 0.2f};
    // Seeded anew in each call, so that two charts can differ only through their onsets or rules.
    Random random(3);
    return std::pair(song, MakeChart(song.BandOf(OnsetType::All).onsets, rules, random));
  };
  const auto [song, chart] = analyse(44100);
  // Makes sure that the comparisons below are not between empty charts.
  ASSERT_THAT(chart, testing::SizeIs(testing::Gt(60u)));
  for (const int rate : {8000, 11025, 12000, 16000, 22050, 24000, 32000, 48000}) {
    SCOPED_TRACE(rate);
    const auto [other, otherChart] = analyse(rate);
    EXPECT_EQ(other.length, song.length);
    // The tempo may be off by a little, but the chart has to match note for note.
    EXPECT_NEAR(other.beatGrid.MainTempo(), song.beatGrid.MainTempo(), 1);
    EXPECT_EQ(otherChart, chart);
  }
}

// The beat finding runs on a pool of threads that several songs share; how they fare must never show.
TEST(SongAnalysis, ASongHasTheSameBeatsEveryTimeWhileOthersShareThePool) {
  const AudioClipPtr clip = AudioClip::FromMp3("", EncodeMp3(Drums(40, 131)));
  // Made before the other threads start, as the result to compare them with.
  const BeatGrid first = AnalyzeSong(*clip)->beatGrid;
  ASSERT_THAT(first.beats, testing::SizeIs(testing::Gt(60u)));
  std::vector<BeatGrid> grids(12);
  {
    std::vector<std::jthread> songs;
    // Each thread writes to its own element, and the vector is not resized meanwhile. The threads
    // are joined at the end of this block, before the grids are read.
    for (BeatGrid& grid : grids) songs.emplace_back([&] { grid = AnalyzeSong(*clip)->beatGrid; });
  }
  EXPECT_THAT(grids, testing::Each(first));
}

TEST(AnalysisCache, KeepsASongWholeAndInsideItsFolder) {
  const TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "cache";
  DIYSongData song = AnalyzeSong(Drums(20));
  // The slash is dropped, so the name becomes "..up" and the file stays in the cache folder.
  song.name = "../up";
  song.sections.changes[7] = -1.5f;
  ASSERT_TRUE(StoreAnalysis(folder, song));
  const std::filesystem::path file = folder / "..up.crvn";
  EXPECT_THAT(ListFiles(temp.Path()), testing::ElementsAre(file));

  EXPECT_EQ(RestoreAnalysis(folder, song.name, song.length), song);
  // The length is part of the match: a song of the same name that is one frame longer gets
  // nothing.
  EXPECT_FALSE(RestoreAnalysis(folder, song.name, song.length + 1));
  // A file cut short must count as absent, not yield half an analysis.
  ReplaceFile(file, ReadFile(file)->substr(0, 1000));
  EXPECT_FALSE(RestoreAnalysis(folder, song.name, song.length));
  // A link at its place is none of the cache's, though it leads to a whole analysis of the song.
  const std::filesystem::path outside = temp.Path() / "outside";
  ASSERT_TRUE(StoreAnalysis(outside, song));
  // The cut file has to go first, as a link cannot be created where a file already is.
  std::filesystem::remove(file);
  std::filesystem::create_symlink(outside / file.filename(), file);
  EXPECT_FALSE(RestoreAnalysis(folder, song.name, song.length));
}

}  // namespace
}  // namespace lanefall
