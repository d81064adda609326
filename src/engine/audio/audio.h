#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/base/ref.h"

namespace lanefall::inline engine {

class AudioPlayer;

// Joins the players to the output and keeps the clock of what has been heard; reached as Shared<Audio>().
// Until it is given an output it follows the frames and decodes nothing. In the background all sound waits.
class Audio : public Object {
 public:
  Audio();
  ~Audio() override;

  // As in SetOutput(OpenSoundDevice()). What is playing goes on from where it is.
  void SetOutput(std::unique_ptr<AudioOutput> output);

 private:
  friend class AudioPlayer;

  void BeginFrame();
  void FollowOutput();
  void RestartPlayers();

  std::vector<AudioPlayer*> players_;
  // Both or neither. The output goes first, since its thread uses the mixer.
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<AudioOutput> output_;
  // Seconds of output heard so far, and the output's time when that was worked out.
  double heard_ = 0;
  double polledAt_ = 0;
};

}  // namespace lanefall::inline engine
