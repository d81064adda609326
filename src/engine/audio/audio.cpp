#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/engine.h"

namespace lanefall::inline engine {
namespace {

// Buffers are asked for unevenly. The clock leans towards them over this long, so that tiles do not jitter.
constexpr double kSettleSeconds = 0.25;
// A larger difference is no jitter but a gap in the sound, and is followed at once.
constexpr double kGapSeconds = 0.06;

}  // namespace

Audio::Audio() {
  Engine::Current().On(FramePhase::Begin).Bind(this, &Audio::BeginFrame);
  Engine::Current().onPause.Bind(this, &Audio::RestartPlayers);
  heard_ = Shared<Clock>().UnscaledTime();
}

Audio::~Audio() { output_.reset(); }

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
  for (AudioPlayer* player : players_) player->Silence();
  output_ = std::move(output);
  mixer_ = output_ ? std::make_unique<Mixer>(output_->SampleRate()) : nullptr;
  heard_ = output_ ? 0 : Shared<Clock>().UnscaledTime();
  RestartPlayers();
  if (output_) output_->Start(*mixer_);
}

void Audio::BeginFrame() {
  if (output_) {
    FollowOutput();
    mixer_->FreeRemoved();
  } else {
    heard_ = Shared<Clock>().UnscaledTime();
  }
  for (AudioPlayer* player : players_) player->Advance();
}

void Audio::FollowOutput() {
  const double now = output_->Poll();
  const double elapsed = now - std::exchange(polledAt_, now);
  const double mixed = mixer_->MixedSeconds();
  const double expected = heard_ + elapsed;
  const double error = mixer_->HeardSecondsAt(now) - expected;
  const bool follow = heard_ == 0 || std::abs(error) > kGapSeconds;
  const double lean = follow ? 1 : std::min(1.0, elapsed / kSettleSeconds);
  heard_ = std::clamp(expected + error * lean, heard_, mixed);
}

void Audio::RestartPlayers() {
  for (AudioPlayer* player : players_) player->Restart();
}

}  // namespace lanefall::inline engine
