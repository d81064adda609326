#include "play/level/playable_chart.h"

#include "play/field/style_cues.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

// A song of three minutes.
constexpr double kSong = 180;

class PlayableChartTest : public CoreTest {
 protected:
  static std::vector<NoteData> Playable(const std::string& rows) {
    const std::string text = Table("Id|Line|StartTime|EndTime|Background|TurningTrack|TurningTime\n" + rows);
    return PlayableChart(TableParser::ParseValue<NoteData>(text).value(), kSong, "Notes/test");
  }
  static std::vector<int> Starts(const std::vector<NoteData>& chart) {
    std::vector<int> starts;
    for (const NoteData& note : chart) starts.push_back(note.StartTime);
    return starts;
  }
};

TEST_F(PlayableChartTest, LeavesOutRowsWithoutATileButKeepsTheirCueAndTheEnd) {
  const auto chart = Playable("1101|1|100\n9999|2|100||2\n1101|3|100\n1101|4|200\n1101|5|300\n1101|0|400");
  ASSERT_EQ(chart.size(), 3u);
  EXPECT_EQ(chart[1].Line, 3);
  EXPECT_THAT(StyleCuesOf(chart), ElementsAre(StyleCue{0.1, 2}));
  EXPECT_FALSE(chart[1].isEndNote);
  EXPECT_TRUE(chart[2].isEndNote);
}

TEST_F(PlayableChartTest, KeepsWhatIsValidOfAHold) {
  const auto chart = Playable("1201|1|0|900||2,7,3,4|200,400,600\n1201|2|1000|800||3|900");
  EXPECT_THAT(chart[0].TurningTrack, ElementsAre(2, 3));
  EXPECT_THAT(chart[0].TurningTime, ElementsAre(200, 600));
  EXPECT_EQ(chart[1].Id, kTapTileId);
  EXPECT_FALSE(chart[1].isTurning());
}

TEST_F(PlayableChartTest, ACueThatRepeatsTheLastIsNoCue) {
  const auto chart = Playable("1101|1|1000||2\n1101|1|2000||2\n1101|1|3000||3\n1101|1|4000\n1101|1|5000||3");
  EXPECT_THAT(StyleCuesOf(chart), ElementsAre(StyleCue{1, 2}, StyleCue{3, 3}));
}

TEST_F(PlayableChartTest, ATileThatWouldOverlapTheOneBeforeItInItsLaneIsLeftOutAndCounted) {
  // A hold takes its lane to its end; another lane, or a later tile, is free.
  const auto chart = Playable(
      "1101|1|100\n1101|1|100||2\n1101|2|100\n1201|1|200|600\n1101|1|400\n1101|1|600\n1101|1|601\n1101|3|"
      "500");
  EXPECT_THAT(Starts(chart), ElementsAre(100, 100, 200, 500, 600, 601));
  EXPECT_THAT(StyleCuesOf(chart), ElementsAre(StyleCue{0.1, 2}));
  EXPECT_TRUE(chart.back().isEndNote);
  EXPECT_EQ(LogLineBack(0),
            "[ERROR]--Notes/test: 2 tiles would overlap the one before them in their lane, and are "
            "left out");
}

// A tile that starts exactly where a hold ends sits on top of it; one that starts with the tile before it
// lies over it.
TEST_F(PlayableChartTest, ATileMayStartWhereAHoldEndsButNotWhereATileStarts) {
  struct Case {
    const char* rows;
    std::vector<int> starts;
  };
  for (const Case& each : std::initializer_list<Case>{
           {"1201|1|200|600\n1101|1|600", {200, 600}},
           {"1201|1|200|600\n1201|1|600|900\n1101|1|900", {200, 600, 900}},
           {"1201|1|200|600\n1101|1|600\n1101|1|600", {200, 600}},
           {"1101|1|600\n1201|1|600|900", {600}},
           {"1201|1|200|600\n1201|1|200|400", {200}},
       }) {
    SCOPED_TRACE(each.rows);
    EXPECT_EQ(Starts(Playable(each.rows)), each.starts);
  }
}

// A turning hold lies in each lane that it turns into, from its turn until it turns on or ends. A tile there
// would lie under its strip, where the finger that follows it is: the later of the two is left out.
TEST_F(PlayableChartTest, ATurningHoldTakesTheLanesItTurnsInto) {
  struct Case {
    const char* rows;
    std::vector<int> starts;
  };
  for (const Case& each : std::initializer_list<Case>{
           {"1201|2|1000|3500||3|1500\n1101|3|2500", {1000}},
           {"1201|2|1000|3500||3|1500\n1101|3|1500", {1000}},
           {"1201|2|1000|3500||3|1500\n1201|3|2000|3000", {1000}},
           {"1201|3|500|3000\n1201|2|1000|3500||3|1500", {500}},
           {"1201|2|1000|3500||4,3|1500,2500\n1101|4|2000\n1101|3|2600", {1000}},
           {"1201|2|1000|3500||3|1500\n1101|3|1400\n1101|3|3500", {1000, 1400, 3500}},
           {"1201|2|1000|3500||3,2|1500,2500\n1101|3|3000", {1000, 3000}},
           {"1201|2|1000|3500||3|3300\n1101|3|3400", {1000, 3400}},
       }) {
    SCOPED_TRACE(each.rows);
    EXPECT_EQ(Starts(Playable(each.rows)), each.starts);
  }
}

TEST_F(PlayableChartTest, ThousandsOfTilesAtOneInstantLeaveOnePerLaneAndAChartTooBusyToPlayIsRefused) {
  std::vector<NoteData> chart;
  for (int i = 0; i < 20'000; ++i) chart.push_back({.Line = 1 + i % 4, .StartTime = 5000, .Id = kTapTileId});
  EXPECT_THAT(PlayableChart(chart, kSong, "Notes/crowd"), testing::SizeIs(4));

  // Ten a second in every lane can still be played; one more in a second cannot.
  std::vector<NoteData> busy;
  for (int i = 0; i < kMostTilesInASecond; ++i)
    busy.push_back({.Line = 1 + i % 4, .StartTime = 1000 + i * 25, .Id = kTapTileId});
  EXPECT_THAT(PlayableChart(busy, kSong), testing::SizeIs(kMostTilesInASecond));
  busy.push_back({.Line = 1, .StartTime = 1999, .Id = kTapTileId});
  EXPECT_THAT(PlayableChart(busy, kSong, "Notes/rush"), testing::IsEmpty());
  EXPECT_EQ(LogLineBack(0),
            "[ERROR]--Notes/rush: refused, since 41 tiles within one second are more than anyone can play");
}

TEST_F(PlayableChartTest, WhatLiesOutsideTheSongOrOutOfOrderCannotTrapTheRound) {
  struct Case {
    const char* fault;
    std::string rows;
    std::vector<int> starts, ends;
  };
  const Case cases[] = {
      {"a hold that would last for ever ends with the song",
       "1101|1|1000\n1201|2|2000|2147483647",
       {1000, 2000},
       {1000, 180'000}},
      {"a tile long after the music is left out",
       "1101|1|1000\n1101|2|2000000000\n1101|3|180000",
       {1000, 180'000},
       {1000, 180'000}},
      {"and so is one long before it",
       "1101|1|-2147483000\n1101|2|-1\n1101|3|0\n1101|4|5000",
       {0, 5000},
       {0, 5000}},
      {"rows out of time order are put in it, lanes and all",
       "1101|1|4000\n1101|1|3000\n1201|2|2500|2900\n1101|1|2000\n1101|2|1000",
       {1000, 2000, 2500, 3000, 4000},
       {1000, 2000, 2900, 3000, 4000}},
      {"a tap's end is its start", "1101|1|1000|-2147483000", {1000}, {1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const auto chart = Playable(c.rows);
    EXPECT_EQ(Starts(chart), c.starts);
    std::vector<int> ends;
    for (const NoteData& note : chart) ends.push_back(note.EndTime);
    EXPECT_EQ(ends, c.ends);
    ASSERT_FALSE(chart.empty());
    EXPECT_TRUE(chart.back().isEndNote);
  }

  // Only what the hold spans of its turns can be followed.
  const auto turning = Playable("1201|1|1000|3000||2,3,4,2|900,2000,3000,-2147483000");
  EXPECT_THAT(turning[0].TurningTrack, ElementsAre(3, 4));
  EXPECT_THAT(turning[0].TurningTime, ElementsAre(2000, 3000));
}

TEST_F(PlayableChartTest, TilesAtTheEndsOfTimeAreCountedWithoutOverflow) {
  // Between the first and the others lies more than a whole number holds.
  std::vector<NoteData> chart = {{.Line = 1, .StartTime = -2147483000, .Id = kTapTileId}};
  for (int i = 0; i < kMostTilesInASecond; ++i)
    chart.push_back({.Line = 1 + i % 4, .StartTime = 2147400000 + i * 20, .Id = kTapTileId});
  EXPECT_THAT(PlayableChart(chart, 1e7, "Notes/far"), testing::SizeIs(kMostTilesInASecond));
  EXPECT_EQ(LogLineBack(0),
            "[ERROR]--Notes/far: 1 tiles lie outside the song, which lasts 2147483647 ms, and are left out");
}

}  // namespace
}  // namespace lanefall
