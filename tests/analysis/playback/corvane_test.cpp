/*
 * Loads short drum clips into a Corvane component and follows them through analysis, cache and
 * playback. NewSong starts work that goes on over later frames; BusyScope tells when it is over,
 * and OnReadyToPlay adds the song's name to announced. RhythmEventProvider, on the same node, then
 * raises the events found as the song plays.
 */
#include "analysis/playback/corvane.h"

#include <gmock/gmock.h>

#include "analysis/playback/rhythm_event_provider.h"
#include "analysis/song/analysis_cache.h"
#include "engine/scene/node.h"
#include "support/mp3.h"
#include "support/platform_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

class CorvaneTest : public PlatformTest {
 protected:
  void OnStarted() override {
    corvane = Node::Create("Analysis").AddComponent<Corvane>();
    corvane->OnReadyToPlay.Bind(&listener, [this] { announced.push_back(corvane->Song().name); });
  }

  // Waits for the analysis to end, as results may be read only after that. SongLoaded has to turn
  // false at once, so that the previous song's results are not taken for the new one's.
  void Load(const AudioClipPtr& clip) {
    corvane->NewSong(clip);
    EXPECT_FALSE(corvane->SongLoaded());
    ASSERT_TRUE(StepUntil([&] { return !BusyScope::Any(); }, 600));
  }

  static AudioClipPtr Clip(std::string name, double seconds) {
    return AudioClip::FromMp3(std::move(name), EncodeMp3(Drums(seconds, 120, 44100, 1)));
  }

  Object listener;
  Ref<Corvane> corvane;
  std::vector<std::string> announced;
};

TEST_F(CorvaneTest, ANewSongOrTheEndOfTheGameDropsTheOneBeingAnalysed) {
  // An hour of sound cannot be through after one frame, so what follows meets an analysis that is
  // still running.
  const AudioClipPtr endless = AudioClip::FromMp3("endless", SilentMp3(3600));
  corvane->NewSong(endless);
  Frame();
  corvane->SetCalculateTempo(false);
  EXPECT_TRUE(corvane->CalculateTempo()) << "not while a song is half analysed";
  Load(Clip("second", 2));
  corvane->NewSong(endless);
  Frame();
  Restart();
  EXPECT_FALSE(BusyScope::Any());
  // Neither run of the long clip may be announced: one was replaced by the second song, the other
  // ended by the restart.
  EXPECT_THAT(announced, ElementsAre("second"));
}

TEST_F(CorvaneTest, AnAddedBandIsAnalysedWithTheNextSong) {
  EXPECT_FALSE(corvane->AddAnalysis(0, 5, "low"));
  ASSERT_TRUE(corvane->AddAnalysis(0, 350, "twin"));
  ASSERT_TRUE(corvane->AddAnalysis(2000, 2040, "outside"));
  Load(Clip("song", 3));
  EXPECT_EQ(corvane->GetAnalysis("twin")->flux, corvane->All().flux);
  EXPECT_THAT(corvane->GetAnalysis("outside")->magnitude, testing::Each(0));
  EXPECT_FALSE(corvane->GetAnalysis("other"));
}

TEST_F(CorvaneTest, UsesTheCacheOnlyWithBothSwitches) {
  const AudioClipPtr clip = Clip("song", 3);
  corvane->SetStoreAnalyses(true);
  Load(clip);
  // Three seconds at 30 frames each make the 90 asked for here.
  EXPECT_FALSE(RestoreAnalysis(settings.data, "song", 90));

  corvane->SetPreCalculate(true);
  // The order matters: storing that was switched on before PreCalculate does not hold and must be
  // switched on again.
  EXPECT_FALSE(corvane->StoreAnalyses());
  corvane->SetStoreAnalyses(true);
  Load(clip);
  DIYSongData marked = RestoreAnalysis(settings.data, "song", 90).value();
  // Plants a change in the stored file. Seeing it after the next load proves that the analysis
  // came from the cache.
  marked.sections.changes[5] = 1;
  StoreAnalysis(settings.data, marked);
  Load(clip);
  EXPECT_TRUE(corvane->Changes().IsChange(5));
  // What the analysis hands out can be read, and no more.
  const auto changes = corvane->ChangeMap();
  EXPECT_TRUE(changes.IsReadOnly());
  EXPECT_EQ(changes.at(5), 1);
  try {
    changes.Set(5, 2);
    ADD_FAILURE() << "a change went through";
  } catch (const std::logic_error& refused) {
    EXPECT_STREQ(refused.what(), "This dictionary is read-only");
  }
  EXPECT_EQ(corvane->Changes().changes.at(5), 1);
}

TEST_F(CorvaneTest, PlayingRaisesEveryEventOnceAndAsEarlyAsAsked) {
  Load(Clip("song", 20));
  auto& provider = corvane->GetNode().AddComponent<RhythmEventProvider>();
  EXPECT_EQ(provider.TotalFrames(), 600);

  std::vector<Onset> onsets;
  std::vector<int> beats, quarters;
  int lead = 0, ends = 0;
  provider.onOnset.Bind(&listener, [&](OnsetType type, Onset onset) {
    if (type != OnsetType::All) return;
    onsets.push_back(onset);
    lead = onset.index - corvane->CurrentFrame();
  });
  provider.onBeat.Bind(&listener, [&](Beat beat) { beats.push_back(beat.index); });
  provider.onSubBeat.Bind(&listener, [&](Beat, int quarter) { quarters.push_back(quarter); });
  corvane->OnEndOfSong.Bind(&listener, [&] { ++ends; });

  corvane->Play();
  Step(5);
  // Looking 40 frames ahead from the middle of the song must neither skip nor repeat an onset.
  provider.targetOffset = 40;
  Step(17);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(onsets, corvane->All().onsets);
  EXPECT_EQ(lead, 40);
  ASSERT_GT(beats.size(), 10u);
  // A beat at frame 0 is not raised, so it is taken off the expected count.
  EXPECT_EQ(beats.size(), corvane->BeatMap().size() - corvane->BeatMap().count(0));
  ASSERT_GT(quarters.size(), 40u);
  // The quarters run 1, 2, 3, 0 and so on; a gap or a repeat would shift all that follow.
  for (std::size_t i = 0; i < quarters.size(); ++i)
    ASSERT_EQ(quarters[i], static_cast<int>((i + 1) % 4)) << i;
}

}  // namespace
}  // namespace lanefall
