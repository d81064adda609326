#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"

namespace lanefall::inline engine {

struct SimulatedDevice {
  int sampleRate = 44100;
  int bufferSamples = 512;
  // 1.001 is a crystal that runs 0.1 % fast.
  double speed = 1;
  // Is given each stereo buffer, and the unscaled time at which its first sample is heard.
  std::function<void(std::span<const float> samples, double heardAt)> onBuffer;
};

// A double-buffered sound device that runs on the frames' unscaled time, for measuring and capturing.
class SimulatedOutput : public AudioOutput {
 public:
  explicit SimulatedOutput(SimulatedDevice device);

  int SampleRate() const override { return device_.sampleRate; }
  void Start(Mixer& mixer) override;
  double Poll() override;

 private:
  SimulatedDevice device_;
  std::vector<float> buffer_;
  Mixer* mixer_ = nullptr;
  double startedAt_ = 0;
  std::int64_t buffers_ = 0;
};

}  // namespace lanefall::inline engine
