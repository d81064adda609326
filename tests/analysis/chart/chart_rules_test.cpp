/*
 * Feeds hand-made onsets through MakeChart and checks the times, lanes, hold and double notes and
 * background cues that come out. Chart builds the onsets and passes the rules and a seeded Random
 * on, so a seed always gives the same notes; Column then pulls one field out of them for
 * comparison. Exact times are tested with few onsets, while the rules that must survive chance are
 * tested over many seeds.
 */
#include "analysis/chart/chart_rules.h"

#include <gmock/gmock.h>

namespace lanefall {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Notes = std::vector<noteStruct>;

// A frame lasts 1/32 s, so that every time is exact. Notes are more than 8 frames apart, and a hold lasts 16.
constexpr int kFrames = 2048;
constexpr ChartRules kPlain{.samples = kFrames * 1470, .length = 64, .gap = 0.25f};

Notes Chart(const std::vector<int>& frames, float holdChance = 0, float doubleChance = 0, int seed = 1) {
  std::vector<Onset> onsets;
  for (const int frame : frames) onsets.push_back({frame, 10});
  ChartRules rules = kPlain;
  rules.holdChance = holdChance;
  rules.doubleChance = doubleChance;
  Random random(seed);
  return MakeChart(onsets, rules, random);
}

std::vector<int> Column(const Notes& notes, int noteStruct::*field) {
  std::vector<int> values;
  for (const noteStruct& note : notes) values.push_back(note.*field);
  return values;
}

// A frame number divided by 32 is the time in seconds. Frame 32 is at 1000 ms, not past the first
// second, and 48 is exactly 250 ms after 40, so both go; 52 is 375 ms after 40 and stays. Frame
// 2016 falls at 63 s, exactly one second before the end, and goes.
TEST(ChartRules, NotesKeepAGapFromTheLastNoteAndASecondFromTheEnds) {
  EXPECT_THAT(Column(Chart({32, 40, 48, 52, 2000, 2016}), &noteStruct::StartTime),
              ElementsAre(1250, 1625, 62500));
  EXPECT_TRUE(Chart({10, 2040}).empty());
}

// The first note ends as a tap, yet it still takes out frame 80 at 2500 ms, where its half second
// as a hold would have ended. The hold at 3000 likewise takes out 3500, its own end.
TEST(ChartRules, AHoldSwallowsUpToItsEndAndTheFirstNoteIsStillATap) {
  const Notes notes = Chart({64, 80, 96, 112, 128}, 1);
  EXPECT_THAT(Column(notes, &noteStruct::StartTime), ElementsAre(2000, 3000, 4000));
  EXPECT_THAT(Column(notes, &noteStruct::EndTime), ElementsAre(0, 3500, 4500));
  EXPECT_THAT(Column(notes, &noteStruct::Id), ElementsAre(kTapTileId, kHoldTileId, kHoldTileId));
}

TEST(ChartRules, AreKeptWhateverIsDrawn) {
  int singles = 0, holds = 0, doubles = 0;
  for (int seed = 0; seed < 300; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed + 1000);
    std::vector<int> frames;
    // The first 60 seeds stop early, seed 0 after the single frame 40, so very short charts are
    // covered and front() has a note to read.
    for (int frame = 40; frame < (seed < 60 ? 41 + seed : kFrames); frame += random.Range(2, 30))
      frames.push_back(frame);
    const Notes notes = Chart(frames, 0.2f, 0.3f, seed);
    ASSERT_THAT(notes.front().Line, AnyOf(2, 3));

    const noteStruct* last = nullptr;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const noteStruct& note = notes[i];
      ASSERT_THAT(note.Line, AnyOf(1, 2, 3, 4));
      if (last && note.StartTime == last->StartTime) {
        ++doubles;
        ASSERT_EQ(std::abs(note.Line - last->Line), 2);
        ASSERT_EQ(note.EndTime, last->EndTime);
        if (i + 1 < notes.size()) {
          ASSERT_NE(note.Line, notes[i + 1].Line);
        }
        // The second note of a double is skipped here, so last stays on the first one and the next
        // single is measured from that.
        continue;
      }
      if (last) {
        ASSERT_NE(note.Line, last->Line);
        ASSERT_GT(note.StartTime, std::max(last->StartTime + 250, last->EndTime));
      }
      ++singles;
      holds += note.Id == kHoldTileId;
      last = &note;
    }
  }
  EXPECT_NEAR(1.0 * holds / singles, 0.2, 0.02);
  EXPECT_GT(doubles, singles / 10);
}

TEST(ChartRules, LanesComeFromThePatternsAndNeverRepeat) {
  EXPECT_THAT(noteStruct::GetModel(2), ElementsAre(1, 4, 1, 4));
  EXPECT_THAT(noteStruct::GetModel(6), ElementsAre(2, 1, 3, 2));
  for (int seed = 0; seed < 50; ++seed) {
    Random random(seed);
    std::vector<noteStruct> notes{noteStruct(100, true, 0.25f, 0)};
    CheckPointPos(notes, random);
    ASSERT_THAT(notes.front().Line, AnyOf(2, 3));
    ASSERT_EQ(notes.front(), noteStruct(100, false, 0, notes.front().Line));
    for (int i = 1; i < 11; ++i) notes.emplace_back(100 + 400 * i, i % 3 == 0, 0.25f, 0);
    CheckPointPos(notes, random);
    for (std::size_t i = 1; i < notes.size(); ++i) ASSERT_NE(notes[i].Line, notes[i - 1].Line);
    EXPECT_EQ(Column(notes, &noteStruct::Id)[3], kHoldTileId);
  }
}

// The thirds of 2048 frames lie near 683 and 1365. The cues sit on 670 and 1350, while 680 and
// 1360 carry none; the two cues must differ.
TEST(ChartRules, TheLastNotesBeforeEachThirdChangeTheBackground) {
  for (int seed = 0; seed < 20; ++seed) {
    const std::vector<int> cues =
        Column(Chart({100, 670, 680, 1350, 1360}, 0, 0, seed), &noteStruct::Background);
    EXPECT_THAT(cues, ElementsAre(0, AnyOf(2, 3), 0, AnyOf(1, 2, 3), 0));
    EXPECT_NE(cues[1], cues[3]);
  }
  EXPECT_THAT(Column(Chart({1400, 1500}), &noteStruct::Background), ElementsAre(0, 0));
}

}  // namespace
}  // namespace lanefall
