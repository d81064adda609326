/*
 * Keeps a player's state in step with the voice that sounds it. A voice's route is fixed, so a new
 * position, loop, range or pitch makes `Restart` drop the voice and build another from
 * `position_`, while volume and mute go straight to the running one. `Advance` takes `position_`
 * from the time heard, not from what has been mixed.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/spectrum.h"
#include "engine/audio/voice.h"
#include "engine/engine.h"

namespace lanefall::inline engine {
namespace {

constexpr float kHighestPitch = 4;
// Frame times add up to a hair under a whole sample, which must not read as the sample before.
constexpr double kRoundingSlack = 1e-3;

// NaN, zero and negative times give 0, and late ones stop at the clip's end: 1.5 s at 44100 Hz is
// sample 66150.
std::int64_t SampleAt(const AudioClip& clip, double seconds) {
  return seconds > 0 ? std::llround(std::min(seconds, clip.Length()) * clip.SampleRate()) : 0;
}

}  // namespace

AudioPlayer::AudioPlayer() : audio_(Shared<Audio>()) { audio_->players_.push_back(this); }

AudioPlayer::~AudioPlayer() {
  Silence();
  if (audio_) std::erase(audio_->players_, this);
}

void AudioPlayer::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  analyser_.reset();
  clip_ = std::move(clip);
  rangeStart_ = rangeEnd_ = 0;
}

void AudioPlayer::Play() {
  if (!clip_ || IsPlaying()) return;
  state_ = State::Playing;
  Restart();
}

void AudioPlayer::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  // From between two samples, the rest of the clip would be interpolated and sound duller.
  position_ = static_cast<double>(TimeSamples());
  Silence();
}

void AudioPlayer::Resume() {
  if (IsPaused()) Play();
}

void AudioPlayer::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  Silence();
}

std::int64_t AudioPlayer::TimeSamples() const {
  // With the slack, 99.9995 reads as 100, while 99.9 still reads as 99.
  return static_cast<std::int64_t>(position_ + kRoundingSlack);
}

void AudioPlayer::SetTimeSamples(std::int64_t sample) {
  position_ = static_cast<double>(std::clamp<std::int64_t>(sample, 0, clip_ ? clip_->Samples() : 0));
  Restart();
}

double AudioPlayer::Time() const {
  return clip_ ? static_cast<double>(TimeSamples()) / clip_->SampleRate() : 0;
}

void AudioPlayer::SetTime(double seconds) { SetTimeSamples(clip_ ? SampleAt(*clip_, seconds) : 0); }

void AudioPlayer::SetLoop(bool loop) {
  if (std::exchange(loop_, loop) != loop) Restart();
}

void AudioPlayer::SetRange(double start, double end) {
  if (start == rangeStart_ && end == rangeEnd_) return;
  rangeStart_ = start;
  rangeEnd_ = end;
  Restart();
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) voice_->SetGain(Gain());
}

void AudioPlayer::SetMuted(bool muted) {
  muted_ = muted;
  if (voice_) voice_->SetGain(Gain());
}

void AudioPlayer::SetPitch(float pitch) {
  pitch = std::clamp(pitch, 0.0f, kHighestPitch);
  if (std::exchange(pitch_, pitch) != pitch) Restart();
}

void AudioPlayer::GetSpectrum(std::span<float> bins, SpectrumWindow window) {
  std::ranges::fill(bins, 0.0f);
  // Even in silence, so that a display which asks early has nothing to allocate once the music plays.
  if (clip_ && !analyser_) analyser_ = std::make_unique<SpectrumAnalyser>(clip_);
  if (!IsPlaying()) return;
  // Playing implies a clip, since `Play` needs one and `SetClip` stops, so the analyser exists by
  // now.
  analyser_->Analyse(TimeSamples(), window, bins);
  for (float& bin : bins) bin *= Gain();
}

void AudioPlayer::Advance() {
  if (!voice_) return;
  if (const std::optional<double> position = voice_->PositionAt(audio_->heard_)) {
    position_ = *position;
  } else {
    Stop();
  }
}

void AudioPlayer::Restart() {
  Silence();
  // A player started while the engine is paused stays `Playing` without a voice, and its position
  // stands still.
  if (!IsPlaying() || !audio_ || Engine::Current().Paused()) return;

  Route route{.from = position_, .samplesPerSecond = double{pitch_} * clip_->SampleRate()};
  const std::int64_t start = SampleAt(*clip_, rangeStart_);
  const std::int64_t end = SampleAt(*clip_, rangeEnd_);
  // An end that is not after the start counts as the clip's end, as with a range of 10 to 0.
  route.end = end > start ? end : clip_->Samples();
  // A loop back to `end` itself would have no length, so such a start falls back to 0.
  if (loop_) route.loopTo = start < route.end ? start : 0;

  voice_ = std::make_unique<Voice>(clip_, route, Gain());
  // Without a mixer or a free slot the voice still follows the clock, so the position moves on
  // unheard.
  if (!audio_->mixer_ || !audio_->mixer_->Add(*voice_)) voice_->BeginSilently(audio_->heard_);
}

void AudioPlayer::Silence() {
  // The mixer takes ownership, since its thread may be in the middle of this voice.
  if (voice_ && audio_ && audio_->mixer_) audio_->mixer_->Remove(std::move(voice_));
  voice_.reset();
}

}  // namespace lanefall::inline engine
