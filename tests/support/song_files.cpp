/*
 * Builds the song files for import tests, each paired with the ending expected of it. They vary in
 * sample rate, channels, length, tag and damage, and share a few encoded songs.
 */
#include "support/song_files.h"

#include "support/mp3.h"

namespace lanefall {
namespace {

// A tag with a picture whose bytes look like the starts of MP3 frames.
std::string CoverTag() {
  using namespace std::string_literals;
  const std::string picture = "\0image/jpeg\0\3\0"s + SilentMp3(1).substr(0, 1000);
  const auto size = [](std::size_t bytes, int bits) {
    // Writes a big-endian size with `bits` bits in the last byte. The picture's 1014 bytes become
    // 3 and 246 with 8 bits; the frame's 1024 become 8 and 0 with 7.
    return std::string{0, 0, static_cast<char>(bytes >> bits), static_cast<char>(bytes & ((1 << bits) - 1))};
  };
  const std::string frame = "APIC" + size(picture.size(), 8) + "\0\0"s + picture;
  return "ID3\3\0\0"s + size(frame.size(), 7) + frame;
}

}  // namespace

const std::string& SongBytes() {
  static const std::string bytes = EncodeMp3(Drums(30.5, 120, 44100, 1));
  return bytes;
}

std::vector<SongFile> KindsOfSongFile() {
  constexpr auto kTooShort = "Choose a song longer than 30 seconds";
  // At a constant bit rate a cut in bytes is a cut in time: half leaves 18 seconds, nine tenths
  // 32.4.
  const std::string longer = EncodeMp3(Drums(36, 100, 48000));
  return {
      {"mono", SongBytes(), kRound},
      {"48 kHz", longer, kRound},
      {"8 kHz", EncodeMp3(Drums(45, 100, 8000)), kRound},
      {"22.05 kHz", EncodeMp3(Drums(40, 110, 22050, 1)), kRound},
      {"text", "These are the words of a song.\n", kUnreadable},
      {"variable", EncodeMp3(Drums(31, 90, 44100, 1), BitRate::Variable), kRound},
      {"thirty", EncodeMp3(Drums(30, 120, 44100, 1)), kTooShort},
      {"cover", CoverTag() + SongBytes(), kRound},
      {"cut early", longer.substr(0, longer.size() / 2), kTooShort},
      {"cut late", longer.substr(0, longer.size() * 9 / 10), kRound},
      {"silence", SilentMp3(40), "No beat found in this song"},
      {"夜の歌", SongBytes(), kRound},
  };
}

}  // namespace lanefall
