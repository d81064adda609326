#pragma once

#include <optional>
#include <string>
#include <vector>

// Files that a player might try to import.
namespace lanefall {

// What an import ends in: a round, or the text of a toast.
inline constexpr std::string_view kRound = "a round";
inline constexpr std::string_view kUnreadable = "The file is missing or unreadable";

struct SongFile {
  std::string name;
  // Nothing for a file that does not exist.
  std::optional<std::string> bytes;
  std::string_view end;
};

// A mono song that is just long enough.
const std::string& SongBytes();
std::vector<SongFile> KindsOfSongFile();

}  // namespace lanefall
