/*
 * Holds an MP3's bytes and decodes them whole on request; FromMp3 hands out a clip only once
 * Measure has accepted it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/audio/mp3_decoder.h"
#include "engine/base/log.h"

namespace lanefall::inline engine {

AudioClipPtr AudioClip::FromMp3(std::string name, std::string bytes) {
  const std::shared_ptr<AudioClip> clip(new AudioClip);
  clip->name_ = std::move(name);
  clip->bytes_ = std::move(bytes);
  if (Mp3Decoder::Measure(*clip)) return clip;
  LogError("{} is not an MP3 file that can be played", clip->name_);
  return nullptr;
}

std::optional<Pcm> AudioClip::Decode(std::stop_token stop) const {
  constexpr std::size_t kPiece = 1 << 16;
  Pcm sound{sampleRate_, channels_, std::vector<float>(samples_ * channels_)};
  Mp3Decoder decoder(*this);
  for (std::span<float> rest = sound.samples; !rest.empty();) {
    // Asked before each piece, so a stop waits for 65536 values at most, and what was decoded is
    // dropped. 150000 values are read as 65536, 65536 and 18928.
    if (stop.stop_requested()) return std::nullopt;
    const std::size_t size = std::min(kPiece, rest.size());
    decoder.Read(rest.first(size));
    rest = rest.subspan(size);
  }
  return sound;
}

}  // namespace lanefall::inline engine
