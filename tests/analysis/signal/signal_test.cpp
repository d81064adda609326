/*
 * Compares the fast transform and the curve functions with plain versions written out here, or
 * with values worked out by hand. Noise gives repeatable input from a seed.
 */
#include <complex>
#include <numbers>

#include <gmock/gmock.h>

#include "analysis/signal/curves.h"
#include "analysis/signal/spectra.h"
#include "engine/base/random.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

std::vector<float> Noise(int count, int seed) {
  Random random(seed);
  std::vector<float> values(count);
  for (float& value : values) value = random.Range(-1.0f, 1.0f);
  return values;
}

double PlainMagnitude(const std::vector<float>& window, int frequency) {
  std::complex<double> sum;
  for (int i = 0; i < kWindowSize; ++i)
    sum += std::polar(1.0, 2 * std::numbers::pi * frequency * i / kWindowSize) * double{window[i]};
  return std::abs(sum) / std::sqrt(kWindowSize);
}

TEST(Spectra, AgreeWithAPlainTransformAndKeepTheirWindowsApart) {
  std::vector<float> tone(kWindowSize);
  for (int i = 0; i < kWindowSize; ++i) {
    const auto value = static_cast<float>(std::sin(2 * std::numbers::pi * 100 * i / kWindowSize));
    tone[i] = MixToMono(value, value);
  }
  const std::vector<float> noise = Noise(kWindowSize, 1), silence(kWindowSize);

  DIYUtil maker;
  const auto spectra = maker.GetSpectra({noise, silence, tone, noise});
  // Bin 0 holds frequency 1, as the constant part is left out; the tone of frequency 100 is
  // therefore found in bin 99.
  for (int bin = 0; bin < kSpectrumBins; ++bin)
    ASSERT_NEAR(spectra[0][bin], PlainMagnitude(noise, bin + 1), 1e-4) << bin;
  EXPECT_THAT(spectra[1], testing::Each(0));
  EXPECT_NEAR(spectra[2][99], 31.7, 0.05);
  EXPECT_EQ(spectra[3], spectra[0]);
  EXPECT_THROW(KessinFFT(1470), std::invalid_argument);
}

TEST(Curves, AutocorrelationHasTheBitsOfThePlainSums) {
  const std::vector<float> curve = Noise(1200, 2);
  std::vector<float> sums(600);
  Autocorrelate(curve, sums);
  for (std::size_t lag = 0; lag < sums.size(); ++lag) {
    float sum = 0;
    for (std::size_t j = 0; j + lag < curve.size(); ++j) sum += curve[j] * curve[j + lag];
    // Compared exactly, not nearly: float sums depend on the order of adding, so a faster version
    // must add in this same order.
    ASSERT_EQ(sums[lag], sum) << lag;
  }
}

TEST(Curves, SmoothingSkipsTheFirstValueAndReusesWhatItHasWritten) {
  std::vector<float> curve{100, 8, 8, 8};
  Smooth(curve, 4);
  // Works in place, dividing by 4 even where fewer values are in reach. The third result is (4 + 8
  // + 8) / 4 = 5: the 100 is skipped, and the 4 is the value just written.
  EXPECT_THAT(curve, ElementsAre(2, 4, 5, 4.25));
}

}  // namespace
}  // namespace lanefall
