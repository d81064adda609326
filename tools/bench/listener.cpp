/*
 * Finds the song position being heard by comparing the output's samples with the decoded song. The
 * simulated output hands each buffer to a callback, which keeps the latest few with the time each
 * is heard. Learn must come before Heard, which picks the buffer playing now and looks for it in
 * the song around the guess.
 */
#include "bench/listener.h"

#include "engine/audio/audio.h"
#include "engine/audio/simulated_output.h"
#include "engine/base/clock.h"
#include "engine/base/registry.h"

namespace lanefall::bench {
namespace {

constexpr int kSampleRate = 44100;
constexpr std::size_t kBuffersKept = 8;
constexpr double kSearchSeconds = 0.25;
// Sounds are the same when their difference holds less than this share of their energy.
constexpr float kMostDifference = 1e-5f;
constexpr float kSilence = 1e-4f;

std::vector<float> LeftChannel(std::span<const float> samples, int channels) {
  std::vector<float> left(samples.size() / channels);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = samples[i * channels];
  return left;
}

// Spends `allowed` on squared differences and stops once it is overdrawn, so a wrong position is
// usually dropped after a few samples. `song` must have at least as many samples left as `sound`.
bool Matches(std::span<const float> sound, const float* song, float allowed) {
  for (const float sample : sound) {
    const float difference = sample - *song++;
    if ((allowed -= difference * difference) < 0) return false;
  }
  return true;
}

}  // namespace

Listener::Listener(int bufferSamples, double speed) : speed_(speed) {
  // The callback holds `this`, so the Listener must stay in place for as long as the output may
  // call it.
  const auto keep = [this](std::span<const float> samples, double heardAt) {
    recent_.push_back({heardAt, LeftChannel(samples, 2)});
    if (recent_.size() > kBuffersKept) recent_.pop_front();
  };
  Shared<Audio>().SetOutput(
      std::make_unique<SimulatedOutput>(SimulatedDevice{kSampleRate, bufferSamples, speed, keep}));
}

void Listener::Learn(const AudioClip& song) {
  const Pcm pcm = song.Decode().value();
  if (pcm.sampleRate != kSampleRate)
    throw std::runtime_error(song.Name() + " is not at the device's sample rate");
  song_ = LeftChannel(pcm.samples, pcm.channels);
}

std::optional<double> Listener::Heard(double guess) const {
  const double now = Shared<Clock>().UnscaledTime();
  // Buffers arrive before they are heard, so the search goes back from the newest to the first
  // whose time has come.
  const auto playing =
      std::find_if(recent_.rbegin(), recent_.rend(), [now](auto& buffer) { return buffer.heardAt <= now; });
  if (playing == recent_.rend()) return std::nullopt;

  float energy = 0;
  for (const float sample : playing->left) energy += sample * sample;
  if (energy < kSilence) return std::nullopt;

  // A guess of 10 s searches starts from sample 429975 to 452025. The second bound keeps the whole
  // buffer inside the song; it is negative for a song shorter than the buffer, and the loop then
  // does not run.
  const long last = std::min(std::lround((guess + kSearchSeconds) * kSampleRate),
                             std::ssize(song_) - std::ssize(playing->left));
  for (long at = std::max(0L, std::lround((guess - kSearchSeconds) * kSampleRate)); at <= last; ++at) {
    if (Matches(playing->left, &song_[at], energy * kMostDifference)) {
      // The match tells where the buffer began; the time since then is added at the device's
      // speed. A match at sample 441000, first heard 0.01 s ago at speed 1.001, gives 10.01001 s.
      return static_cast<double>(at) / kSampleRate + (now - playing->heardAt) * speed_;
    }
  }
  return std::nullopt;
}

}  // namespace lanefall::bench
