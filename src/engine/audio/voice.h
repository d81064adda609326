#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mp3_decoder.h"

namespace lanefall::inline engine {

// The way that a voice takes through its clip, in the clip's samples.
struct Route {
  double from = 0;
  double samplesPerSecond = 0;
  std::int64_t end = 0;
  std::optional<std::int64_t> loopTo;

  // Nothing once it has ended.
  std::optional<double> PositionAfter(double seconds) const;
};

// One unbroken stretch of playing; a seek or a pause ends it and begins another. Since its route never
// changes, the main thread works out the position from the output's clock and asks the mixer nothing.
class Voice {
 public:
  Voice(AudioClipPtr clip, Route route, float gain);

  // The position when the output has been heard for that long; nothing once the voice has ended.
  std::optional<double> PositionAt(double heardSeconds) const;
  void SetGain(float gain) { gain_ = gain; }

  // For a voice that nobody will hear: it is never decoded.
  void BeginSilently(double heardSeconds) { beganAt_ = heardSeconds; }
  // Does all the allocating, before the mixer is given the voice.
  void PrepareToMix();
  // Adds the next stereo samples to a buffer that begins `seconds` into the output. Mixer only.
  void MixInto(std::span<float> buffer, double seconds, int sampleRate);

 private:
  static constexpr int kBlock = 256;

  glm::vec2 NextSample();

  const AudioClipPtr clip_;
  const Route route_;
  std::atomic<float> gain_;
  std::atomic<double> beganAt_ = std::numeric_limits<double>::infinity();

  // The rest belongs to the mixer's thread.
  std::optional<Mp3Decoder> decoder_;
  std::array<float, kBlock * 2> block_;
  int blockAt_ = kBlock;
  std::int64_t nextSample_ = 0;
  // The play position lies `fraction_` of the way from the second of these to the third.
  std::array<glm::vec2, 4> around_{};
  double fraction_ = 0;
  float mixedGain_;
};

}  // namespace lanefall::inline engine
