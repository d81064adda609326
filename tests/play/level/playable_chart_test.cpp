#include "play/level/playable_chart.h"

#include "play/field/style_cues.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

class PlayableChartTest : public CoreTest {
 protected:
  static std::vector<NoteData> Playable(const std::string& rows) {
    const std::string text = Table("Id|Line|StartTime|EndTime|Background|TurningTrack|TurningTime\n" + rows);
    return PlayableChart(TableParser::ParseValue<NoteData>(text).value());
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

}  // namespace
}  // namespace lanefall
