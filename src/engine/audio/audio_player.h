#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"

namespace lanefall::inline engine {

class Audio;
class SpectrumAnalyser;
class Voice;

enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hann, Blackman, BlackmanHarris };

// Plays one clip at a time. Hold one as a member; it falls silent when it goes.
//
// The position counts the samples that have been heard. It is read once a frame, and runs backwards only on a
// seek or a loop. A clip that reaches its end stops and reads 0. The time scale has no effect on it.
class AudioPlayer : public Object {
 public:
  AudioPlayer();
  ~AudioPlayer() override;

  const AudioClipPtr& Clip() const { return clip_; }
  // Another clip stops the player, and clears the position and the range.
  void SetClip(AudioClipPtr clip);

  // Plays on from the position, which a stopped player has at 0 unless it was moved. Without a clip, nothing.
  void Play();
  // Keeps the position.
  void Pause();
  // Plays on only if it was paused.
  void Resume();
  // Rewinds to 0.
  void Stop();
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  // The position in the clip's samples, and in seconds. Setting it seeks exactly, playing or not.
  std::int64_t TimeSamples() const;
  void SetTimeSamples(std::int64_t sample);
  double Time() const;
  void SetTime(double seconds);

  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  // The part of the clip that is played, in seconds: at `end` the player stops, or loops back to `start`.
  // An `end` of 0 is the clip's end. The position does not move.
  void SetRange(double start, double end);

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Muted() const { return muted_; }
  void SetMuted(bool muted);
  // Speed and pitch together; 1 is as recorded.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);

  // The spectrum of the first channel at the position, from 0 Hz to half the clip's rate, in a power of two
  // of bins up to 4096. A full-scale tone reads about 1 without a window and 0.36 with Blackman-Harris, times
  // the volume. All zero when not playing. Only the first call for a clip allocates.
  void GetSpectrum(std::span<float> bins, SpectrumWindow window = SpectrumWindow::BlackmanHarris);

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };

  // Follows the output's clock.
  void Advance();
  // Makes what is heard agree with the state, from the position on.
  void Restart();
  void Silence();
  float Gain() const { return muted_ ? 0 : volume_; }

  Ref<Audio> audio_;
  AudioClipPtr clip_;
  std::unique_ptr<Voice> voice_;
  std::unique_ptr<SpectrumAnalyser> analyser_;
  State state_ = State::Stopped;
  double position_ = 0;
  double rangeStart_ = 0;
  double rangeEnd_ = 0;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool muted_ = false;
};

}  // namespace lanefall::inline engine
