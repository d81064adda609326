/*
 * Makes audio for the tests in memory: samples computed from a formula or seeded noise, and MP3
 * bytes encoded by LAME or assembled from one repeated frame. Samples are interleaved, so a moment
 * in time takes one value per channel.
 */
#include "support/mp3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <lame/lame.h>

#include "engine/base/random.h"

namespace lanefall {

Pcm Tone(double seconds, double hertz, int sampleRate, int channels, float level) {
  Pcm sound{sampleRate, channels, {}};
  for (long i = 0; i < std::lround(seconds * sampleRate); ++i) {
    const double value = level * std::sin(2 * std::numbers::pi * hertz * i / sampleRate);
    sound.samples.insert(sound.samples.end(), channels, static_cast<float>(value));
  }
  return sound;
}

Pcm Drums(double seconds, double bpm, int sampleRate, int channels) {
  constexpr int kBurstSamples = 400;
  const long length = std::lround(seconds * sampleRate);
  Pcm sound{sampleRate, channels, std::vector<float>(length * channels)};
  for (int beat = 1;; ++beat) {
    const long start = std::lround(beat * 60 / bpm * sampleRate);
    // A burst that would not fit whole is left out, which also ends the loop.
    if (start + kBurstSamples > length) return sound;
    // Seeding anew on each beat makes all bursts identical.
    Random noise(1);
    for (long i = start; i < start + kBurstSamples; ++i)
      std::fill_n(&sound.samples[i * channels], channels, noise.Range(-0.6f, 0.6f));
  }
}

std::string EncodeMp3(const Pcm& sound, BitRate bitRate) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), &lame_close);
  lame_t lame = owner.get();
  lame_set_in_samplerate(lame, sound.sampleRate);
  lame_set_out_samplerate(lame, sound.sampleRate);
  lame_set_num_channels(lame, sound.channels);
  lame_set_brate(lame, 128);
  if (bitRate == BitRate::Variable) lame_set_VBR(lame, vbr_default);
  lame_set_quality(lame, 7);
  lame_init_params(lame);

  const int count = static_cast<int>(sound.samples.size()) / sound.channels;
  // Sized for the encoded samples and for what the flush adds after them.
  std::string bytes(2 * count + 16384, '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  const int room = static_cast<int>(bytes.size());
  const float* in = sound.samples.data();
  int size = sound.channels == 1 ? lame_encode_buffer_ieee_float(lame, in, in, count, out, room)
                                 : lame_encode_buffer_interleaved_ieee_float(lame, in, count, out, room);
  size += lame_encode_flush(lame, out + size, room - size);
  // The first frame was left empty for this header, which tells a decoder how much padding there is.
  lame_get_lametag_frame(lame, out, size);
  bytes.resize(size);
  return bytes;
}

std::string SilentMp3(double seconds) {
  // One mono frame of 1152 samples at 44100 Hz and 32 kbit/s: a header, and nothing coded.
  std::string frame = "\xFF\xFB\x10\xC0";
  // The frame length follows from the header's rates: 144 * 32000 / 44100 = 104.49, cut to 104
  // bytes.
  frame.resize(104);
  std::string bytes;
  // Rounded to whole frames: 40 seconds give 1531.25, so 1531 frames.
  for (long frames = std::lround(seconds * 44100 / 1152); frames > 0; --frames) bytes += frame;
  return bytes;
}

}  // namespace lanefall
