#pragma once

#include <memory>
#include <mutex>

#include "bake/music/arrangement.h"
#include "engine/audio/audio_clip.h"

namespace lanefall::bake {

// Plays arrangements on the sound font's instruments. Any number of threads may use one at once.
class Synthesizer {
 public:
  // The first `seconds` in stereo, at no particular loudness. Presets differ widely in how loud they are, so
  // each track is first measured alone and then set to the level that its figure asks for.
  // Throws a std::range_error at a note that its instrument does not have.
  Pcm Render(const Arrangement& arrangement, double seconds);

 private:
  class Stage;

  // Unpacking the font takes seconds. FluidSynth shares the samples for as long as one user holds them.
  std::once_flag fontOnce_;
  std::shared_ptr<Stage> fontKeeper_;
};

}  // namespace lanefall::bake
