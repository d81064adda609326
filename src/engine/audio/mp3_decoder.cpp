#include "engine/audio/mp3_decoder.h"

#include <algorithm>
#include <cstdio>

#include <mpg123.h>

#include "engine/audio/audio_clip.h"

namespace lanefall::inline engine {
namespace {

// A frame borrows bits from those before it, from up to this many at the lowest bit rates.
constexpr long kFramesBeforeSeek = 10;
// How many damaged bytes in the middle of a file are skipped before it counts as ended.
constexpr long kResyncBytes = 1 << 16;

static_assert(std::is_same_v<off_t, std::int64_t>);

}  // namespace

Mp3Decoder::Mp3Decoder(const AudioClip& clip) : bytes_(clip.bytes_), handle_(mpg123_new(nullptr, nullptr)) {
  mpg123_param(handle_, MPG123_ADD_FLAGS,
               MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2, 0);
  mpg123_param(handle_, MPG123_PREFRAMES, kFramesBeforeSeek, 0);
  mpg123_param(handle_, MPG123_RESYNC_LIMIT, kResyncBytes, 0);
  mpg123_format_none(handle_);
  // A measured clip keeps its format even if the file changes it half way; 0 admits every rate.
  const int channels = clip.channels_ == 0 ? MPG123_MONO | MPG123_STEREO : clip.channels_;
  mpg123_format2(handle_, clip.sampleRate_, channels, MPG123_ENC_FLOAT_32);

  const auto read = [](void* decoder, void* into, std::size_t size) -> ssize_t {
    auto& self = *static_cast<Mp3Decoder*>(decoder);
    const std::size_t copied = self.bytes_.copy(static_cast<char*>(into), size, self.offset_);
    self.offset_ += copied;
    return static_cast<ssize_t>(copied);
  };
  const auto seek = [](void* decoder, off_t offset, int from) -> off_t {
    auto& self = *static_cast<Mp3Decoder*>(decoder);
    if (from != SEEK_SET) offset += static_cast<off_t>(from == SEEK_CUR ? self.offset_ : self.bytes_.size());
    if (offset < 0 || offset > std::ssize(self.bytes_)) return -1;
    self.offset_ = offset;
    return offset;
  };
  mpg123_replace_reader_handle(handle_, read, seek, nullptr);
  mpg123_open_handle(handle_, this);

  if (clip.seekTable_.empty()) return;
  // The file's own header is read first: it says how much padding to leave out. The table is only copied.
  mpg123_getformat(handle_, nullptr, nullptr, nullptr);
  mpg123_set_index(handle_, const_cast<off_t*>(clip.seekTable_.data()), clip.seekStep_,
                   clip.seekTable_.size());
}

Mp3Decoder::~Mp3Decoder() { mpg123_delete(handle_); }

bool Mp3Decoder::Measure(AudioClip& clip) {
  const Mp3Decoder decoder(clip);
  long rate = 0;
  if (mpg123_getformat(decoder.handle_, &rate, &clip.channels_, nullptr) != MPG123_OK) return false;
  if (mpg123_scan(decoder.handle_) != MPG123_OK) return false;
  clip.sampleRate_ = static_cast<int>(rate);
  clip.samples_ = mpg123_length(decoder.handle_);

  off_t* offsets = nullptr;
  std::size_t count = 0;
  mpg123_index(decoder.handle_, &offsets, &clip.seekStep_, &count);
  clip.seekTable_.assign(offsets, offsets + count);
  return clip.samples_ > 0;
}

void Mp3Decoder::Seek(std::int64_t sample) { mpg123_seek(handle_, sample, SEEK_SET); }

void Mp3Decoder::Read(std::span<float> samples) {
  while (!samples.empty()) {
    std::size_t bytes = 0;
    const int status = mpg123_read(handle_, samples.data(), samples.size_bytes(), &bytes);
    samples = samples.subspan(bytes / sizeof(float));
    if (status != MPG123_NEW_FORMAT && (status != MPG123_OK || bytes == 0)) break;
  }
  std::ranges::fill(samples, 0.0f);
}

}  // namespace lanefall::inline engine
