#include "engine/audio/simulated_output.h"

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/registry.h"

namespace lanefall::inline engine {

SimulatedOutput::SimulatedOutput(SimulatedDevice device)
    : device_(std::move(device)), buffer_(2 * device_.bufferSamples) {}

void SimulatedOutput::Start(Mixer& mixer) {
  mixer_ = &mixer;
  startedAt_ = Shared<Clock>().UnscaledTime();
}

double SimulatedOutput::Poll() {
  const double now = Shared<Clock>().UnscaledTime();
  const double period = device_.bufferSamples / (device_.sampleRate * device_.speed);
  // Each buffer is asked for as the one before it begins to be heard.
  while (startedAt_ + buffers_ * period <= now) {
    const double heardAt = startedAt_ + ++buffers_ * period;
    mixer_->Mix(buffer_, heardAt);
    if (device_.onBuffer) device_.onBuffer(buffer_, heardAt);
  }
  return now;
}

}  // namespace lanefall::inline engine
