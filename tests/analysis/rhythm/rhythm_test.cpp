/*
 * Tests three steps of the rhythm analysis on small made-up input: picking onsets from a band's
 * flux, answering questions about a beat grid, and marking changes of loudness. OnsetsOf feeds an
 * Analysis a spectrum of one bin, frame by frame, so the expected results can be worked out by
 * hand.
 */
#include <gmock/gmock.h>

#include "analysis/rhythm/analysis.h"
#include "analysis/rhythm/beat_grid.h"
#include "analysis/rhythm/segmenter.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using Steps = std::map<int, float>;

// The onsets of a band whose magnitude moves by those steps.
std::vector<Onset> OnsetsOf(const Steps& steps, int frames = 400) {
  Analysis band({"test", 0, 1}, frames);
  std::array<float, 1> spectrum{};
  for (int frame = 0; frame < frames; ++frame) {
    // The bin keeps its level between steps, so the flux is the step itself in that frame and zero
    // elsewhere.
    if (steps.contains(frame)) spectrum[0] += steps.at(frame);
    band.Analyze(spectrum, frame);
  }
  return band.Data().onsets;
}

TEST(Onsets, ArePeaksOfTheFluxAboveAThresholdThatFollowsTheirSurroundings) {
  const struct {
    const char* what;
    Steps steps;
    bool isOnset;
  } cases[]{
      {"at the lowest threshold", {{50, 3}}, false},
      {"just above it", {{50, 3.5}}, true},
      {"one of two equal neighbours", {{50, 20}, {51, 20}}, false},
      // The 13 values are divided by 12: 1.9 * (10 + 54) / 12 is just above 10.
      {"near a large fall", {{50, 10}, {56, -54}}, false},
      {"near a smaller one", {{50, 10}, {44, -53}}, true},
      {"out of its reach", {{50, 10}, {57, -54}}, true},
      {"above the highest threshold", {{50, 71}, {52, -5000}}, true},
  };
  for (const auto& [what, steps, isOnset] : cases) EXPECT_EQ(OnsetsOf(steps).size(), isOnset) << what;
  // An onset needs frames after it to be decided: of 400 frames the last 20 give none, so 379 is
  // the last that can.
  EXPECT_THAT(OnsetsOf({{379, 9}}), ElementsAre(Onset{379, 9, 0}));
  EXPECT_THAT(OnsetsOf({{380, 9}}), testing::IsEmpty());
}

TEST(Onsets, RankByTheNearestNeighboursThatTheyBeatOrStandFarFrom) {
  std::vector<int> ranks;
  for (const Onset& onset :
       OnsetsOf({{10, 9}, {20, 9}, {30, 30}, {40, 20}, {50, 30}, {60, 9}, {100, 9}, {140, 9}}))
    ranks.push_back(onset.rank);
  // The onsets at 60 and 100 are equally strong, but the latter stands 40 frames from both
  // neighbours and gets 5 instead of 0.
  EXPECT_THAT(ranks, ElementsAre(0, 0, 5, 4, 5, 0, 5, 0));
}

TEST(BeatGrid, AnswersAroundAndBeyondItsBeats) {
  BeatGrid grid;
  EXPECT_EQ(grid.NextBeat(5), Beat{});
  EXPECT_EQ(grid.IsBeat(0), 0);
  EXPECT_EQ(grid.BeatTimer(5), 0);

  for (const int frame : {10, 26, 42}) grid.beats[frame] = {16, 112, frame};
  // The next beat may be the frame asked about, the previous one may not. Beyond either end the
  // nearest beat is given.
  EXPECT_EQ(grid.NextBeatIndex(26), 26);
  EXPECT_EQ(grid.PrevBeatIndex(26), 10);
  EXPECT_EQ(grid.NextBeatIndex(99), 42);
  EXPECT_EQ(grid.PrevBeatIndex(0), 10);
  EXPECT_FLOAT_EQ(grid.BeatTimer(14), 0.25f);
  // With beats 16 frames apart, 1 marks a beat, 2 a half and 4 a quarter. A least spacing of 5
  // drops the quarters, which are 4 frames apart, and 9 drops the halves too.
  EXPECT_THAT((std::array{grid.IsBeat(26), grid.IsBeat(18), grid.IsBeat(14), grid.IsBeat(22), grid.IsBeat(15),
                          grid.IsBeat(14, 5), grid.IsBeat(18, 5), grid.IsBeat(18, 9)}),
              ElementsAre(1, 2, 4, 4, 0, 0, 2, 0));
}

TEST(Segmenter, MarksOnlyChangesThatAreLargeEnough) {
  const struct {
    float slope;
    int frames;
    Steps changes;
  } cases[]{{1, 13, {{10, 113}}},       {1, 11, {}},       {-1, 16, {{10, -84}}}, {-1, 13, {}},
            {0.0625, 128, {{10, 108}}}, {-0.0625, 256, {}}};
  // A change is kept at the frame where the slope begins, with the level it reaches, negative for
  // a fall: 100 less 16 gives -84.
  for (const auto& [slope, frames, changes] : cases) {
    AnalysisData band("all", 300);
    for (int i = 0; i < 300; ++i) band.magnitudeAvg[i] = 100 + slope * std::clamp(i - 10, 0, frames);
    Segmenter segmenter;
    // Starts before the band and runs past its end, as frames outside it must do no harm.
    for (int i = -5; i < 305; ++i) segmenter.DetectChanges(band, i);
    EXPECT_EQ(segmenter.Changes().changes, changes) << slope << " for " << frames;
  }
}

}  // namespace
}  // namespace lanefall
