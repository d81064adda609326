#pragma once

#include <string>
#include <string_view>

namespace lanefall::inline analysis {

// The name of a file that is kept for a song, which stays in its folder whatever the song is called. Whoever
// writes such a file and whoever looks for it both ask here.
std::string SongFileName(std::string_view songName, std::string_view extension);

}  // namespace lanefall::inline analysis
