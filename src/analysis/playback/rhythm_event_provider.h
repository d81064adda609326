#pragma once

#include <string>
#include <vector>

#include "analysis/song/song_analysis.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace lanefall::inline analysis {

// While it is enabled, raises what the analysis found as a `Corvane` plays through its song.
class RhythmEventProvider : public Component {
 public:
  // The providers that are enabled, reached as Shared<RhythmEventProvider::Roster>().
  struct Roster {
    std::vector<Ref<RhythmEventProvider>> providers;
    Event<RhythmEventProvider&> onEnabled;
  };

  // Where the song has got to.
  struct Position {
    // The last frame whose events have been raised.
    int passedFrame;
    int frame;
    float interpolation;
  };

  // How many frames ahead of the music the events are to come, and how many they do.
  int targetOffset = 0;
  int Offset() const { return offset_; }
  int TotalFrames() const { return totalFrames_; }

  Event<Beat> onBeat;
  // The beat, and which of its quarters begins, 0 to 3.
  Event<Beat, int> onSubBeat;
  Event<OnsetType, Onset> onOnset;
  // The frame and the value of a section change.
  Event<int, float> onChange;
  // Once a drawn frame: the song's frame, the share of it that has passed, the beat's length and its timer.
  Event<int, float, float, float> timingUpdate;
  // Each of the song's frames, with the last that was analysed.
  Event<int, int> onFrameChanged;
  // The song's name and its frames.
  Event<const std::string&, int> onNewSong;

  // Only `Corvane` calls these two.
  void BeginSong(const DIYSongData& song);
  void Advance(const DIYSongData& song, Position position, int greatestOffset);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PassFrame(const DIYSongData& song, int frame);
  void PassSubBeats(const BeatGrid& grid, float frame);

  int offset_ = 0;
  int totalFrames_ = 0;
  float lastMoment_ = 0;
  float lastBeatTimer_ = 0;
};

}  // namespace lanefall::inline analysis
