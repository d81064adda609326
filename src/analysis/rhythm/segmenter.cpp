/*
 * Marks where an envelope swings, one step between neighbouring frames at a time. Each step goes
 * to a rising and a falling trend, which open and close independently but compare it with the same
 * last step. A trend that closes is measured from its opening frame, and either leaves a mark or
 * is dropped.
 */
#include "analysis/rhythm/segmenter.h"

#include <cmath>
#include <utility>

namespace lanefall::inline analysis {
namespace {

// An envelope that moves by less than this in a frame is level.
constexpr float kLevelSlope = 0.04f;
constexpr float kLeastSizeOfSwing = 22;
constexpr float kWeightOfFrame = 0.1f;

// The change of level weighed against the time it took, so that a long gentle one counts too.
float SizeOfChange(std::span<const float> envelope, int start, int end) {
  const float height = envelope[end] - envelope[start];
  const float width = kWeightOfFrame * static_cast<float>(end) - kWeightOfFrame * static_cast<float>(start);
  // A rise of 10 over 80 frames has a width of 8 and a size of about 12.8: enough if it levels
  // out, too little if it turns back.
  return std::sqrt(height * height + width * width);
}

int SteepestFrame(std::span<const float> curve, int start, int end, float sign) {
  int steepest = start;
  float greatestStep = 0;
  for (int frame = start; frame < end; ++frame) {
    const float step = sign * (curve[frame + 1] - curve[frame]);
    // Equal steps keep the earliest frame; with no step in the trend's direction, the start is
    // returned.
    if (step <= greatestStep) continue;
    greatestStep = step;
    steepest = frame;
  }
  return steepest;
}

}  // namespace

void Segmenter::DetectChanges(const AnalysisData& band, int index) {
  if (index < 0 || index + 1 >= std::ssize(band.magnitudeAvg)) return;
  const float dif = band.magnitudeAvg[index + 1] - band.magnitudeAvg[index];
  Follow(rise_, band, index, dif);
  Follow(fall_, band, index, dif);
  // Stored after both trends have read the step before it.
  lastDif_ = dif;
}

void Segmenter::Follow(Trend& trend, const AnalysisData& band, int index, float dif) {
  const float slope = trend.sign * dif;
  const float lastSlope = trend.sign * lastDif_;
  if (!trend.start) {
    if (slope >= trend.openingSlope && lastSlope < trend.openingSlope) trend.start = index;
    return;
  }
  if (slope >= kLevelSlope || lastSlope <= kLevelSlope) return;

  // Cleared whatever the size turns out to be, so that the next trend can open.
  const int start = *std::exchange(trend.start, std::nullopt);
  const float leastSize = slope > -kLevelSlope ? trend.leastSize : kLeastSizeOfSwing;
  if (SizeOfChange(band.magnitudeAvg, start, index) > leastSize)
    found_.changes[SteepestFrame(band.magnitudeSmooth, start, index, trend.sign)] =
        trend.sign * band.magnitudeAvg[index];
}

}  // namespace lanefall::inline analysis
