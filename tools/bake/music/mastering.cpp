/*
 * Measures a sound's loudness, brings it to a target, trims and fades its end, and encodes it as
 * MP3. Samples are interleaved, and a frame is one sample of each channel. Everything but the
 * encoder and the meter changes the sound in place. The limiter runs after the gain and can only
 * lower samples, so a sound with strong peaks may end a little below its target.
 */
#include "bake/music/mastering.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include <lame/lame.h>

namespace lanefall::bake {
namespace {

constexpr float kCeiling = 0.79f;  // -2 dB
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.12;
constexpr double kBlockSeconds = 0.2;
constexpr double kGate = 0.1;        // blocks 10 dB below the mean are pauses
constexpr float kDiedAway = 0.004f;  // -48 dB
constexpr int kKilobitsPerSecond = 128;
constexpr int kEncoderEffort = 5;  // 0 is the slowest

size_t Frames(const Pcm& sound) { return sound.samples.size() / sound.channels; }

// The span looks into `samples` and is invalid once that vector is resized.
std::span<float> Frame(Pcm& sound, size_t index) {
  return std::span(sound.samples).subspan(index * sound.channels, sound.channels);
}

// The ear hears little of the lowest bass, and the treble about 4 dB louder than the middle.
class EarFilter {
 public:
  explicit EarFilter(int sampleRate) : bassRate_(Rate(60, sampleRate)), middleRate_(Rate(1700, sampleRate)) {}

  // Subtracting a low-pass at 60 Hz removes the bass; adding 0.65 of what lies above 1700 Hz
  // raises the treble by up to 1.65 times, or 4.3 dB. Both low-passes carry state from sample to
  // sample, so one filter serves one channel, in order.
  double operator()(double sample) {
    bass_ += bassRate_ * (sample - bass_);
    middle_ += middleRate_ * (sample - middle_);
    return sample - bass_ + 0.65 * (sample - middle_);
  }

 private:
  // The step of a one-pole low-pass: at 44100 Hz, 60 Hz gives about 0.0085 and 1700 Hz about
  // 0.215.
  static double Rate(double hertz, int sampleRate) {
    return 1 - std::exp(-2 * std::numbers::pi * hertz / sampleRate);
  }

  double bassRate_;
  double middleRate_;
  double bass_ = 0;
  double middle_ = 0;
};

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

// The gain sinks ahead of each peak and recovers slowly after it, so nothing is clipped or delayed.
void Limit(Pcm& sound) {
  // One gain for each frame, set by its loudest channel, so that limiting does not shift the
  // stereo balance. A peak of 1.58 asks for 0.5, and anything up to the ceiling for 1.
  std::vector<float> gains(Frames(sound), 1);
  for (size_t i = 0; i < gains.size(); ++i) {
    for (float sample : Frame(sound, i))
      gains[i] = std::min(gains[i], kCeiling / std::max(std::abs(sample), kCeiling));
  }
  // Follows a fall at once and climbs back towards 1 by a fraction of the distance per frame. It
  // takes the minimum with the gain already there, so neither pass can lift a peak over the
  // ceiling again.
  const auto smooth = [&](auto begin, auto end, double seconds) {
    const auto rate = static_cast<float>(1 / (seconds * sound.sampleRate));
    float gain = 1;
    for (; begin != end; ++begin) *begin = gain = std::min(*begin, gain + (1 - gain) * rate);
  };
  // Run backwards, the climb becomes a descent that leads up to the peak. For a peak that needs
  // 0.5, the gain 4 ms earlier is about 0.82.
  smooth(gains.rbegin(), gains.rend(), kAttackSeconds);
  smooth(gains.begin(), gains.end(), kReleaseSeconds);
  for (size_t i = 0; i < gains.size(); ++i) {
    for (float& sample : Frame(sound, i)) sample *= gains[i];
  }
}

}  // namespace

double Loudness(const Pcm& sound) {
  const auto blockFrames = static_cast<size_t>(kBlockSeconds * sound.sampleRate);
  // The extra block takes the frames left over after the last full one.
  std::vector<double> powers(Frames(sound) / blockFrames + 1);
  for (int channel = 0; channel < sound.channels; ++channel) {
    EarFilter ear(sound.sampleRate);
    for (size_t block = 0; block < powers.size(); ++block) {
      const size_t end = std::min(Frames(sound), (block + 1) * blockFrames);
      for (size_t i = block * blockFrames; i < end; ++i)
        powers[block] += std::pow(ear(sound.samples[i * sound.channels + channel]), 2);
    }
  }
  // The gate is computed once, before any block is erased. In silence it is 0, nothing is erased,
  // and the logarithm of 0 gives minus infinity.
  std::erase_if(powers, [gate = Mean(powers) * kGate](double power) { return power < gate; });
  // The channels' powers are added, not averaged, so the same sound in two channels measures 3 dB
  // more than in one.
  return 10 * std::log10(Mean(powers) / static_cast<double>(blockFrames));
}

void Normalise(Pcm& sound, double loudness) {
  const double present = Loudness(sound);
  // Silence would ask for an infinite gain, and 0 times infinity is not a number.
  if (!std::isfinite(present)) return;
  // Amplitude goes by 20 dB per factor of ten: from -21 to -15 the gain is about 2.
  const auto gain = static_cast<float>(std::pow(10, (loudness - present) / 20));
  for (float& sample : sound.samples) sample *= gain;
  Limit(sound);
}

void TrimEnd(Pcm& sound) {
  const auto isQuiet = [](float sample) { return std::abs(sample) < kDiedAway; };
  // A frame goes when all its channels are quiet; a sound that is quiet throughout ends up empty.
  size_t frames = Frames(sound);
  while (frames > 0 && std::ranges::all_of(Frame(sound, frames - 1), isQuiet)) --frames;
  sound.samples.resize(frames * sound.channels);
}

void FadeOut(Pcm& sound, double seconds) {
  // A sound shorter than the fade is faded over its whole length. The last frame is multiplied by
  // 0, and an empty sound skips the loop and its division.
  const size_t length = std::min(Frames(sound), static_cast<size_t>(seconds * sound.sampleRate));
  for (size_t i = 0; i < length; ++i) {
    for (float& sample : Frame(sound, Frames(sound) - 1 - i))
      sample *= static_cast<float>(i) / static_cast<float>(length);
  }
}

std::string EncodeGaplessMp3(const Pcm& sound) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), sound.sampleRate);
  // Left to itself, LAME may choose a lower output rate to suit the bit rate.
  lame_set_out_samplerate(lame.get(), sound.sampleRate);
  lame_set_brate(lame.get(), kKilobitsPerSecond);
  lame_set_quality(lame.get(), kEncoderEffort);
  if (sound.channels != 2 || lame_init_params(lame.get()) < 0)
    throw std::runtime_error("LAME refuses the format");

  // LAME's own bound on its output, and as much again for the flush.
  const int frames = static_cast<int>(Frames(sound));
  const int room = frames * 5 / 4 + 2 * 7200;
  std::vector<unsigned char> bytes(room);
  const int body =
      lame_encode_buffer_interleaved_ieee_float(lame.get(), sound.samples.data(), frames, bytes.data(), room);
  // An error from the first call is passed on as it is, so that the one test below covers both and
  // no negative offset is added to the buffer.
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
  if (tail < 0) throw std::runtime_error("LAME failed to encode");
  // The first frame was left blank for the gapless information.
  lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
  // The tag frame replaced bytes already counted in `body`, so the length stays the same.
  return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace lanefall::bake
