#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct mpg123_handle_struct;

namespace lanefall::inline engine {

class AudioClip;

// Reads a clip, which must outlive it, from any sample on. After the first read it allocates nothing.
class Mp3Decoder {
 public:
  explicit Mp3Decoder(const AudioClip& clip);
  ~Mp3Decoder();
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;

  // Walks a new clip's bytes to fill in its format, length and seek table; false when they are not MP3.
  static bool Measure(AudioClip& clip);

  void Seek(std::int64_t sample);
  // Fills `samples` with the clip's channels interleaved, and with silence beyond its end.
  void Read(std::span<float> samples);

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
  mpg123_handle_struct* handle_;
};

}  // namespace lanefall::inline engine
