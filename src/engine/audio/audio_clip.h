#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace lanefall::inline engine {

// Decoded sound: values from -1 to 1, the channels interleaved.
struct Pcm {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;
};

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A song or an effect. It stays compressed and is decoded as it plays. It never changes, so any thread may
// make or read one. Lengths and positions count the samples of one channel, without the encoder's padding.
class AudioClip {
 public:
  // Nothing, and an error in the log that names it, when the bytes are not MP3.
  static AudioClipPtr FromMp3(std::string name, std::string bytes);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  std::int64_t Samples() const { return samples_; }
  // In seconds.
  double Length() const { return static_cast<double>(samples_) / sampleRate_; }

  // The whole clip, which is work for a worker thread; nothing when it was asked to stop.
  std::optional<Pcm> Decode(std::stop_token stop = {}) const;

 private:
  friend class Mp3Decoder;
  AudioClip() = default;

  std::string name_;
  std::string bytes_;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::int64_t samples_ = 0;
  // Where every `seekStep_`-th MP3 frame begins.
  std::vector<std::int64_t> seekTable_;
  std::int64_t seekStep_ = 1;
};

}  // namespace lanefall::inline engine
