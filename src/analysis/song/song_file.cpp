#include "analysis/song/song_file.h"

#include "engine/text/unicode.h"

namespace lanefall::inline analysis {
namespace {

// A file's name may have 255 bytes, and a file that is being written has a longer one than it will keep.
constexpr std::size_t kLongestName = 200;

}  // namespace

std::string SongFileName(std::string_view songName, std::string_view extension) {
  std::string name(songName);
  std::erase_if(name, [](char letter) { return letter == '/' || letter == '\0'; });
  while (name.size() > kLongestName) RemoveLastLetter(name);
  return name.append(extension);
}

}  // namespace lanefall::inline analysis
