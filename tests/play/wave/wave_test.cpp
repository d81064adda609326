/*
 * Feeds made-up spectra straight to the two music displays and compares the size, fill and colour
 * of their bars. The four images are built in the order A to D and OfImages reads them in that
 * order, so the expected lists line up with the bars.
 */
#include <numbers>

#include "core/round/game_data_mgr.h"
#include "core/tables/style_data.h"
#include "engine/toolkit/image.h"
#include "play/round/game_logic.h"
#include "play/wave/color_wave_util.h"
#include "play/wave/music_waver.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class Wave : public UiTest {
 protected:
  static constexpr auto kBars = R"(<Image name="A" size="10 20"/><Image name="B" size="10 20"/>
                                   <Image name="C" size="10 20"/><Image name="D" size="10 20"/>)";

  template <class Read>
  static std::vector<float> OfImages(const Node& root, Read read) {
    std::vector<float> values;
    for (const Image* image : root.GetComponentsInChildren<Image>()) values.push_back(read(*image));
    return values;
  }
  static std::vector<float> Fills(const MusicWaver& waver) {
    return OfImages(waver.GetNode(), [](const Image& image) { return image.FillAmount(); });
  }
  MusicWaver& Waver(const std::string& attributes) {
    return Build("<MusicWaver " + attributes + "><Node name='Down'>" + kBars + "</Node></MusicWaver>")
        .Require<MusicWaver>();
  }
};

TEST_F(Wave, BarsFollowTheirBinsWithinBoundsAndTakeTheStylesGradient) {
  GameDataMgr::Instance().SetChangeData(ChangeDataManager::Instance().GetItem(102));
  const Node& wave =
      Build(std::string("<ColorWaveUtil musicLineList='A B C D' wavePower='1' pair2='#000 #FFF'>") + kBars +
            "</ColorWaveUtil>");
  const float bins[] = {0, 0.01f, 1};
  wave.Require<ColorWaveUtil>().ShowSpectrum(bins);
  Step(0.1);
  // A bin of 0.01 adds 100 to the height of a silent bar, and a bin of 1 is cut at 500. D has no
  // bin and keeps its built height of 20.
  EXPECT_THAT(OfImages(wave, [](const Image& bar) { return bar.GetNode().Size().y; }),
              Pointwise(FloatNear(0.01), {155, 255, 500, 20}));

  // Another skin's style changes nothing.
  GameDataMgr::Instance().SetChangeData(ChangeDataManager::Instance().GetItem(201));
  GameLogic::Instance().OnBgChaned();
  // Four bars take quarters of the way from black to white, so the last stops at 0.75.
  EXPECT_THAT(OfImages(wave, [](const Image& bar) { return bar.GetColor().r; }),
              Pointwise(FloatNear(1e-5), {0.0, 0.25, 0.5, 0.75}));
}

TEST_F(Wave, BandsShareTheLowerHalfOnALogarithmicScale) {
  MusicWaver& waver = Waver("mode='true' allSize='10'");
  std::vector<float> bins(MusicWaver::kBins);
  // Bins 64 and 127 share a band and add up to 0.2; 128 belongs to the next one, where ln e is 1
  // and 20 overfills the bar.
  bins[64] = bins[127] = 0.1f;  // 20 ln 1.2 is 3.6, which counts as 3 of 5 steps.
  bins[128] = std::numbers::e_v<float> - 1;
  // A loud bin in the upper half must light no bar.
  bins[256] = 1;
  waver.ShowSpectrum(bins);
  EXPECT_THAT(Fills(waver), Pointwise(FloatNear(1e-5), {0.0, 0.6, 1.0, 0.0}));
  // The fills have to be read before this step, which takes them back to 0.
  Step(0.05);
  EXPECT_THAT(Fills(waver), testing::Each(0)) << "no song is playing";
}

TEST_F(Wave, SampledImagesPastTheLastBinStayEmpty) {
  MusicWaver& waver = Waver("");
  // A fill is six times its bin here: 0.1 gives 0.6 and 0.05 gives 0.3.
  const float bins[] = {0.1f, 0.05f};
  waver.ShowSpectrum(bins);
  EXPECT_THAT(Fills(waver), Pointwise(FloatNear(1e-5), {0.6, 0.3, 0.0, 0.0}));
}

}  // namespace
}  // namespace lanefall
