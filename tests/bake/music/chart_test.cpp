/*
 * These tests write short scores in ABC notation, derive charts from them and compare start times,
 * lanes, pitches and turns with values worked out by hand. Read builds the score file, Derive adds
 * a single piano part and calls DeriveChart, and Each picks one field from all tiles.
 * CheckPlayable is tested on tiles made by hand, because it judges a finished chart whatever its
 * source.
 */
#include "bake/music/chart.h"

#include "bake/files.h"
#include "bake/music/arrangement.h"
#include "bake/music/playability.h"
#include "engine/base/temp_folder.h"
#include "support/folders.h"

namespace lanefall {
namespace {

using namespace bake;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A tap takes 250 ms to pass.
constexpr Field kField{.tapLength = 360, .calibration = 0.2, .speed = 0.75};

class ChartTest : public testing::Test {
 protected:
  // A quarter lasts 500 ms. `plays` starts on line 6.
  Score Read(std::string_view plays, std::string_view parts) {
    const std::filesystem::path file = folder_.Path() / "song.abc";
    WriteOutput(file, fmt::format("X:1\nT:Song\nM:4/4\nL:1/8\nQ:1/4=120\n{}\nK:C\n%%MIDI gchord bbbb\n{}\n",
                                  plays, parts));
    return ReadScore(file);
  }

  Chart Derive(std::string_view bars, const Difficulty& difficulty) {
    return DeriveChart(Read("%%play a piano:tune style=2", fmt::format("%%part a\n\"C\"{}|]", bars)),
                       difficulty, kField);
  }

  static std::vector<int> Each(const Chart& chart, int Tile::*field) {
    std::vector<int> values;
    for (const Tile& tile : chart) values.push_back(tile.*field);
    return values;
  }

  TempFolder folder_;
};

TEST_F(ChartTest, AnEasyChartKeepsTheStrongNotes) {
  // The notes start every 250 ms from 0 to 1250. With a least gap of 400 the g at 1000 and the
  // long a at 1250 cannot both stay, and the longer one wins.
  EXPECT_THAT(Each(Derive("cdef ga3", {.leastGap = 400}), &Tile::start), ElementsAre(0, 500, 1250));
  // A gap equal to the least gap is allowed, so all six notes remain.
  EXPECT_EQ(Derive("cdef ga3", {.leastGap = 250}).size(), 6u);
}

TEST_F(ChartTest, LanesFollowTheMelodyUnlessTilesWouldOverlap) {
  // Higher notes go further right. The repeated e may keep lane 2, since its tiles are 500 ms
  // apart and a tap has passed after 250.
  EXPECT_THAT(Each(Derive("c2e2g2c'2|g2e2e2c2", {.leastGap = 400}), &Tile::lane),
              ElementsAre(1, 2, 3, 4, 3, 2, 2, 1));
  // Here the same note comes every 125 ms, less than a tap needs to pass, so neighbouring tiles
  // must change lanes although the pitch does not.
  const std::vector<int> repeated = Each(Derive("c/c/c/c/ c/c/c/c/ z4", {.leastGap = 100}), &Tile::lane);
  EXPECT_EQ(std::ranges::adjacent_find(repeated), repeated.end());
}

TEST_F(ChartTest, LongNotesAreHeldAndTheLongestTurn) {
  const Chart chart = Derive("c2 e3 z3|c8|c'2 z6", {.leastGap = 300, .holdsPerTurn = 1});
  // The first note is a tap and ends where it starts. The second is held for its full 750 ms. The
  // third would last until 4000, where the next tile starts, so it is let go 200 ms earlier.
  EXPECT_THAT(Each(chart, &Tile::end), ElementsAre(0, 1250, 3800, 4000));
  // An assertion, because the next line reads the first turn.
  ASSERT_EQ(chart[2].turns.size(), 1u);
  // The turn goes one lane to the right, towards the higher note that follows.
  EXPECT_EQ(chart[2].turns[0].lane, chart[2].lane + 1);
  EXPECT_NO_THROW(CheckPlayable(chart, kField, "song.abc"));
}

TEST_F(ChartTest, DoublesOpenTheBarsThatHaveRoom) {
  const Chart chart = Derive("c2 z6|e2 z4 zc/d/|g2 z2 c2 z2", {.leastGap = 100, .barsPerDouble = 1});
  // The second bar opens with two tiles at 2000. The third has a single one at 4000, right after
  // the quick notes at 3750 and 3875.
  EXPECT_THAT(Each(chart, &Tile::start), ElementsAre(0, 2000, 2000, 3750, 3875, 4000, 5000));
}

TEST_F(ChartTest, PartsAreJoinedWithTheirPickupsKeysTemposAndCues) {
  const Score score =
      Read("%%play a piano:tune\n%%play b piano:tune key=2 style=3\n%%play a piano:tune tempo=60",
           "%%part a\n\"C\"c2 d2 z4|\n%%part b pickup\nz6 G2|\"G\"B2 z6|]");
  const Chart chart = DeriveChart(score, {.leastGap = 400}, kField);
  // The pickup of part b sounds inside the last bar of part a, so its G falls at 1500 and its
  // first full bar at 2000. The repeat of part a begins at 4000, and at tempo 60 its second note
  // comes 1000 ms later.
  EXPECT_THAT(Each(chart, &Tile::start), ElementsAre(0, 500, 1500, 2000, 4000, 5000));
  // Key 2 lifts part b by two semitones: G from 67 to 69 and B from 71 to 73.
  EXPECT_THAT(Each(chart, &Tile::pitch), ElementsAre(72, 74, 69, 73, 72, 74));
  // The style cue sits on the first tile of the part's first full bar, not on the pickup before
  // it.
  EXPECT_THAT(Each(chart, &Tile::style), ElementsAre(0, 0, 0, 3, 0, 0));
  // The chords move with the key: G major becomes A major, which contains C sharp, pitch 73.
  EXPECT_TRUE(score.sections[1].ChordAt(0).Has(73));
}

TEST_F(ChartTest, AFaultyScoreIsRefusedWithItsLine) {
  const Band band = ReadBand(SourceFolder() / "content/songs");
  const std::vector<std::array<const char*, 3>> cases = {
      {"%%play a piano:tune", "c8|c7|c8", "song.abc:10: "},
      {"%%play b piano:tune", "c8", "song.abc:6: no part \"b\""},
      {"%%play a kazoo:tune", "c8", "song.abc:6: \"kazoo:tune\""},
      {"%%play a piano:pad", "c8", "song.abc:6: nobody plays the tune"},
  };
  for (const auto& [play, bars, message] : cases) {
    EXPECT_THAT([&] { Arrange(Read(play, fmt::format("%%part a\n\"C\"{}|]", bars)), band); },
                ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

TEST(Playability, RefusesTheTileThatCannotBePlayed) {
  // The hold changes from lane 1 to lane 2 at 1000, halfway through, while the tap falls in lane
  // 4. Together they keep two thumbs busy and must pass.
  const Tile hold{.lane = 1, .start = 0, .end = 2000, .style = 1, .turns = {{2, 1000}}};
  const Tile tap{.lane = 4, .start = 1000, .end = 1000};
  const std::vector<std::pair<Tile, const char*>> cases = {
      {{.lane = 4, .start = 1200, .end = 1200}, "overlaps"},
      {{.lane = 2, .start = 1500, .end = 1500}, "overlaps"},
      {{.lane = 3, .start = 1100, .end = 1100}, "needs a third thumb"},
      {{.lane = 5, .start = 3000, .end = 3000}, "leaves the lanes"},
      {{.lane = 1, .start = 3000, .end = 3000, .style = 4}, "cues a style"},
      {{.lane = 1, .start = 3000, .end = 5000, .turns = {{2, 3050}}}, "turns too early"},
      {{.lane = 1, .start = 3000, .end = 5000, .turns = {{2, 4700}}}, "turns too late"},
  };
  EXPECT_NO_THROW(CheckPlayable({hold, tap}, kField, "song.abc"));
  // Takes a copy, so that the line number can be set on it for the message.
  for (auto [tile, fault] : cases) {
    tile.sourceLine = 7;
    EXPECT_THAT(
        [&] {
          CheckPlayable({hold, tap, tile}, kField, "song.abc");
        },
        ThrowsMessage<std::runtime_error>(
            HasSubstr(fmt::format("song.abc:7: the tile at {} ms {}", tile.start, fault))));
  }
}

}  // namespace
}  // namespace lanefall
