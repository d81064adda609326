#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanefall::inline analysis {

// One of the player's own songs. A file that has not been imported yet has only its name and its path.
struct DIYData {
  // The file's name without its extension, from which the song's id comes.
  std::string songName;
  // "file://" and the file's path.
  std::string audioPath;
  std::string noteName;
  std::string authorName;
  // In seconds.
  float audioLength = 0;
  bool flag = false;
  // The fall speed that its chart was made for, in screens a second.
  float speed = 0;

  // False once the file has been deleted or moved; the lists leave such a song out.
  bool AudioExists() const;

  std::string ToJson() const;
  // Nothing when the text is not a record.
  static std::optional<DIYData> FromJson(std::string_view json);

  bool operator==(const DIYData&) const = default;
};

// From a file's path to an `audioPath` and back, and the name of the song that one leads to. Nothing is
// escaped.
std::string AudioPathOf(std::string_view file);
std::string FileOfAudioPath(std::string_view audioPath);
std::string SongNameOf(std::string_view audioPath);

// A text as older versions stored it: what is not UTF-8 in it became U+FFFD.
std::string AsStoredBefore(std::string_view text);

}  // namespace lanefall::inline analysis
