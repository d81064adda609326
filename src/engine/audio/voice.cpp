/*
 * Resamples a clip into the output: blocks from the decoder feed four neighbouring samples, and a
 * curve through them is read at `fraction_`. The heard position is worked out apart from that,
 * from the route and `beganAt_`, the moment at which the first mix pins the voice to the output's
 * time.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace lanefall::inline engine {
namespace {

// The Catmull-Rom curve through four samples, between the middle two.
glm::vec2 Interpolate(const std::array<glm::vec2, 4>& s, float t) {
  const glm::vec2 cubic = 3.0f * (s[1] - s[2]) + s[3] - s[0];
  const glm::vec2 square = 2.0f * s[0] - 5.0f * s[1] + 4.0f * s[2] - s[3];
  return s[1] + 0.5f * t * (s[2] - s[0] + t * (square + t * cubic));
}

}  // namespace

std::optional<double> Route::PositionAfter(double seconds) const {
  const double position = from + seconds * samplesPerSecond;
  if (position < end) return position;
  if (!loopTo) return std::nullopt;
  // With a loop from 5000 back to 1000, position 13500 is 8500 past the end, or two rounds and
  // 500, and gives 1500.
  return *loopTo + std::fmod(position - end, end - *loopTo);
}

Voice::Voice(AudioClipPtr clip, Route route, float gain)
    : clip_(std::move(clip)), route_(route), gain_(gain), mixedGain_(gain) {}

std::optional<double> Voice::PositionAt(double heardSeconds) const {
  // Until the first mix `beganAt_` is infinite, and after it the sound may not be heard yet; both
  // hold the position at the start.
  return route_.PositionAfter(std::max(0.0, heardSeconds - beganAt_));
}

void Voice::PrepareToMix() {
  const double position = route_.PositionAfter(0).value_or(route_.end);
  nextSample_ = static_cast<std::int64_t>(position);
  fraction_ = position - nextSample_;
  decoder_.emplace(*clip_).Seek(nextSample_);
  const glm::vec2 first = NextSample();
  // The first sample is doubled to serve as its own predecessor.
  around_ = {first, first, NextSample(), NextSample()};
}

void Voice::MixInto(std::span<float> buffer, double seconds, int sampleRate) {
  const float gain = gain_;
  if (std::isinf(beganAt_)) {
    beganAt_ = seconds;
    // The first buffer starts at the latest volume, without a ramp.
    mixedGain_ = gain;
  }
  const double step = route_.samplesPerSecond / sampleRate;
  // A new volume is reached over one buffer, because a sudden one clicks.
  const float gainStep = (gain - mixedGain_) * 2 / buffer.size();
  for (std::size_t i = 0; i < buffer.size(); i += 2) {
    mixedGain_ += gainStep;
    const glm::vec2 sample = Interpolate(around_, static_cast<float>(fraction_)) * mixedGain_;
    buffer[i] += sample.x;
    buffer[i + 1] += sample.y;
    // At a step of 2 this takes in two samples for each one put out; at 0.5, one for every two.
    for (fraction_ += step; fraction_ >= 1; --fraction_) {
      around_ = {around_[1], around_[2], around_[3], NextSample()};
    }
  }
  mixedGain_ = gain;
}

glm::vec2 Voice::NextSample() {
  if (nextSample_ >= route_.end) {
    if (!route_.loopTo) return {};
    nextSample_ = *route_.loopTo;
    decoder_->Seek(nextSample_);
    // The rest of the block lies beyond the loop's end, so it is marked as used up.
    blockAt_ = kBlock;
  }
  const int channels = clip_->Channels();
  if (blockAt_ == kBlock) {
    decoder_->Read(std::span(block_).first(kBlock * channels));
    blockAt_ = 0;
  }
  ++nextSample_;
  const float* sample = &block_[blockAt_++ * channels];
  // With one channel both indices are 0, so mono sounds on both sides.
  return {sample[0], sample[channels - 1]};
}

}  // namespace lanefall::inline engine
