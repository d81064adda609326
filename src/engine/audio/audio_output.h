#pragma once

#include <memory>

namespace lanefall::inline engine {

class Mixer;

// Where the mixed sound goes. It asks the mixer for stereo buffers at its own pace, from any one thread.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual int SampleRate() const = 0;
  // Begins to call `Mixer::Mix`, until the output is destroyed.
  virtual void Start(Mixer& mixer) = 0;
  // Called once a frame. Gives the time in seconds on the clock by which the output dates its buffers.
  virtual double Poll() = 0;
};

// The host's sound device; nothing when there is none.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}  // namespace lanefall::inline engine
