#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lanefall::bench {

// Stands in for the sound device and tells, from the samples alone, which moment of a song is being heard. It
// takes nothing from the game's own song clock, so it can judge that clock too.
class Listener {
 public:
  // Becomes the game's output. `speed` is how fast the device's clock runs, as 1.001.
  Listener(int bufferSamples, double speed);

  void Learn(const AudioClip& song);
  // The song time that is heard in this frame, searched for within a quarter of a second of `guess`. Nothing
  // during silence, or when the sound is not the song's there.
  std::optional<double> Heard(double guess) const;

 private:
  struct Buffer {
    double heardAt;
    std::vector<float> left;
  };

  double speed_;
  std::deque<Buffer> recent_;
  std::vector<float> song_;
};

}  // namespace lanefall::bench
